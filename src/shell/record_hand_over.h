#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace zodiquill {

// A later start of the program that is given a saved reading hands its path
// to the running instance over a local socket beside the instance lock. The
// message is one line, "open " and the path's bytes percent-encoded; the
// running instance answers "ok" once it has taken the path. Plain Unix
// sockets on QtCore's notifier: QtNetwork would load a dozen more libraries
// (Kerberos, proxy lookup) at every start for this one line.

// The longest message the running instance reads; a longer one is dropped.
inline constexpr qsizetype HandOverMessageLimit = 16 * 1024;

// The socket's path in the folder that holds the instance lock.
QString handOverSocketPath(const QString &lockFolder);

// Listens on the socket for paths and passes each to `open`, from the event
// loop. Only the user who runs the program can connect; a connection that
// sends too much, or not a whole message in time, is dropped.
class RecordHandOverServer final : public QObject {
    Q_OBJECT

public:
    using Open = std::function<void(const QString &path)>;

    explicit RecordHandOverServer(Open open, QObject *parent = nullptr);
    ~RecordHandOverServer() override;

    // Call only while holding the instance lock: a socket left by an instance
    // that was killed is removed first.
    bool listen(const QString &socketPath);
    void setClientTimeout(std::chrono::milliseconds timeout) { clientTimeout = timeout; }

private:
    class Connection;

    void takeConnections();
    void finished(Connection *connection);

    Open open;
    int listener = -1;
    QSocketNotifier *incoming = nullptr;
    std::chrono::milliseconds clientTimeout{2000};
    std::vector<std::unique_ptr<Connection>> connections;
};

// Sends the path (made absolute) to the instance listening on the socket;
// true once it has taken it. Each step waits at most `timeout`.
bool handRecordOver(const QString &socketPath, const QString &path,
                    std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

} // namespace zodiquill
