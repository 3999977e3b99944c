#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct cups_dest_s;
struct _http_s;

namespace zodiquill {

// A print queue of the CUPS scheduler, asked directly rather than through
// Qt's print engine, which drops the scheduler's answer to a job on the floor.
// Every request goes over the connection the queue was found on.
class CupsQueue {
public:
    // The user's default queue; nullopt where there is none: no queue, or
    // several and none chosen as the default, or no answer.
    static std::optional<CupsQueue> userDefault(_http_s *server);
    // The queue with this name ("name" or "name/instance"), if it exists.
    static std::optional<CupsQueue> named(_http_s *server, const QString &name);

    CupsQueue(CupsQueue &&) noexcept;
    CupsQueue &operator=(CupsQueue &&) noexcept;
    ~CupsQueue();

    QString name() const;
    // Why the queue would not print a job now (it is not accepting jobs, or
    // it is stopped), or an empty text when it would.
    QString refusal() const;
    // Sends the PDF as one job with the user's options for the queue; the
    // reason it was not taken, or an empty text.
    QString submitPdf(const QByteArray &pdf, const QString &title) const;

private:
    struct FreeDest {
        void operator()(cups_dest_s *dest) const;
    };
    CupsQueue(_http_s *server, cups_dest_s *dest);
    _http_s *server;
    std::unique_ptr<cups_dest_s, FreeDest> dest;
};

} // namespace zodiquill
