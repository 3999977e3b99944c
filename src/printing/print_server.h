#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <chrono>
#include <memory>

struct _http_s;

namespace zodiquill {

// A connection to the CUPS scheduler the user's settings name, on which no
// request waits longer than its allowance. libcups on its own waits a minute
// for each answer and then tries again, for as long as a stuck server keeps
// the connection open.
class PrintServer {
public:
    // Null when nothing answers the connection at all (no scheduler).
    static std::unique_ptr<PrintServer> connect();
    ~PrintServer();
    PrintServer(const PrintServer &) = delete;
    PrintServer &operator=(const PrintServer &) = delete;

    _http_s *http() const { return connection; }
    // Gives the next requests this long, together, to be answered.
    void allow(std::chrono::milliseconds time);
    // Whether a request was given up because the server did not answer in time.
    bool timedOut() const { return gaveUp; }
    // Where the server is: a host name and port, or a socket's path.
    QString address() const { return where; }
    // Where the user's settings say the server is, whether or not it answers.
    static QString configuredAddress();
    // "The print server … does not answer.", for the user.
    QString silence() const;

    // How long one request may take; a working server answers at once.
    static constexpr std::chrono::milliseconds AnswerTime{5000};

private:
    PrintServer(_http_s *connection, QString where);
    static int keepWaiting(_http_s *, void *server);

    _http_s *connection;
    QString where;
    QDeadlineTimer deadline;
    bool gaveUp = false;
};

} // namespace zodiquill
