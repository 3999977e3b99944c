#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct cups_dest_s;

namespace zodiquill {

// A print queue of the CUPS scheduler, asked directly rather than through
// Qt's print engine, which drops the scheduler's answer to a job on the floor.
class CupsQueue {
public:
    // The user's default queue; nullopt where there is none: no scheduler,
    // no queue, or several and none chosen as the default.
    static std::optional<CupsQueue> userDefault();
    // The queue with this name ("name" or "name/instance"), if it exists.
    static std::optional<CupsQueue> named(const QString &name);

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
    explicit CupsQueue(cups_dest_s *dest);
    std::unique_ptr<cups_dest_s, FreeDest> dest;
};

} // namespace zodiquill
