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
// message is one line, "open " and the path's bytes percent-encoded (any
// encoding: see path_bytes.h); the
// running instance answers "ok" once it has taken the path. Plain Unix
// sockets on QtCore's notifier: QtNetwork would load a dozen more libraries
// (Kerberos, proxy lookup) at every start for this one line.

// The longest message the running instance reads; a longer one is dropped.
inline constexpr qsizetype HandOverMessageLimit = 16 * 1024;

// The socket's address for the folder that holds the instance lock: a path
// beside the lock; where that is too long for a socket, a path in the
// program's own temporary folder, or else "@name", a name in Linux's
// abstract namespace. note, when given, says which fallback and why.
QString handOverSocketPath(const QString &lockFolder, QString *note = nullptr);

// Listens on the socket for paths and passes each to `open`, from the event
// loop. Only the user who runs the program can connect; a connection that
// sends too much, or not a whole message in time, is dropped. Every
// connection is served in its turn; the socket file goes when it does.
class RecordHandOverServer final : public QObject {
    Q_OBJECT

public:
    using Open = std::function<void(const QString &path)>;

    explicit RecordHandOverServer(Open open, QObject *parent = nullptr);
    ~RecordHandOverServer() override;

    // Call only while holding the instance lock: a socket left by an instance
    // that was killed is removed first.
    bool listen(const QString &socketPath);
    // Why listen failed.
    QString error() const { return failure; }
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
    QString failure;
    // The socket file as bound, to remove only that one at the end.
    QByteArray boundPath;
    quint64 boundDevice = 0;
    quint64 boundInode = 0;
};

// Sends the path (made absolute) to the instance listening on the socket;
// true once it has taken it. Only an instance of this user is told. While
// the instance is not listening yet, or its queue is full, tries again
// after short pauses; all of it within `timeout`.
bool handRecordOver(const QString &socketPath, const QString &path,
                    std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

} // namespace zodiquill
