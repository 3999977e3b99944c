#include "record_hand_over.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zodiquill {

namespace {

constexpr QByteArrayView Command = "open ";
constexpr QByteArrayView Taken = "ok\n";
// Connections read at once; more are closed straight away.
constexpr std::size_t ConnectionLimit = 4;

bool socketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return true;
}

bool fromThisUser(int fd)
{
    // The socket is the user's alone by its mode, but ask the kernel who
    // connected rather than trust file modes alone.
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == geteuid();
}

// Waits until the socket is ready for `events`, at most until the deadline.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return (entry.revents & events) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

// One client of the server: reads its line without ever blocking, then
// answers and closes.
class RecordHandOverServer::Connection {
public:
    Connection(RecordHandOverServer &server, int fd)
        : server(server), fd(fd), notifier(fd, QSocketNotifier::Read)
    {
        QObject::connect(&notifier, &QSocketNotifier::activated, &server, [this] { read(); });
        // A client that stops half-way is dropped rather than kept for ever.
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &server, [this] { drop(); });
        deadline.start(server.clientTimeout);
    }
    ~Connection()
    {
        notifier.setEnabled(false);
        ::close(fd);
    }

private:
    void read()
    {
        char chunk[4096];
        for (;;) {
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (got > 0) {
                received.append(chunk, got);
                const qsizetype end = received.indexOf('\n');
                if (end > HandOverMessageLimit ||
                    (end < 0 && received.size() > HandOverMessageLimit))
                    return drop();
                if (end >= 0)
                    return take(received.left(end));
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;    // more later
            return drop(); // closed before the line was whole, or failed
        }
    }

    void take(const QByteArray &line)
    {
        if (!line.startsWith(Command))
            return drop();
        const QString path =
            QFile::decodeName(QByteArray::fromPercentEncoding(line.sliced(Command.size())));
        // A short answer to a socket that has just written: it fits its buffer.
        ::send(fd, Taken.data(), std::size_t(Taken.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (!path.isEmpty()) {
            // Opened from the event loop: opening may show a message box,
            // whose own loop must not run inside this socket's notification.
            QMetaObject::invokeMethod(
                &server, [open = server.open, path] { open(path); }, Qt::QueuedConnection);
        }
        drop();
    }

    void drop()
    {
        notifier.setEnabled(false);
        deadline.stop();
        // Deleted from the event loop, not inside its own notification.
        QMetaObject::invokeMethod(
            &server, [server = &server, self = this] { server->finished(self); },
            Qt::QueuedConnection);
    }

    RecordHandOverServer &server;
    int fd;
    QSocketNotifier notifier;
    QTimer deadline;
    QByteArray received;
};

QString handOverSocketPath(const QString &lockFolder)
{
    return QDir(lockFolder).filePath(QStringLiteral("zodiquill.socket"));
}

RecordHandOverServer::RecordHandOverServer(Open open, QObject *parent)
    : QObject(parent), open(std::move(open))
{
}

RecordHandOverServer::~RecordHandOverServer()
{
    connections.clear();
    delete incoming;
    if (listener >= 0)
        ::close(listener);
}

bool RecordHandOverServer::listen(const QString &socketPath)
{
    sockaddr_un address;
    if (listener >= 0 || !socketAddress(socketPath, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A socket (or anything else) left there by an instance that was killed.
    ::unlink(address.sun_path);
    // Made with no rights for anyone else, not tightened after the fact.
    const mode_t previous = ::umask(0177);
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    listener = fd;
    incoming = new QSocketNotifier(fd, QSocketNotifier::Read);
    connect(incoming, &QSocketNotifier::activated, this, &RecordHandOverServer::takeConnections);
    return true;
}

void RecordHandOverServer::takeConnections()
{
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return; // none waiting (EAGAIN) or a failure: wait for the next one
        }
        if (connections.size() >= ConnectionLimit || !fromThisUser(fd)) {
            ::close(fd);
            continue;
        }
        connections.push_back(std::make_unique<Connection>(*this, fd));
    }
}

void RecordHandOverServer::finished(Connection *connection)
{
    std::erase_if(connections, [connection](const auto &c) { return c.get() == connection; });
}

bool handRecordOver(const QString &socketPath, const QString &path,
                    std::chrono::milliseconds timeout)
{
    // The running instance has a working folder of its own.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray message =
        Command.toByteArray() + QFile::encodeName(absolute).toPercentEncoding() + '\n';
    sockaddr_un address;
    if (message.size() > HandOverMessageLimit || !socketAddress(socketPath, address))
        return false;

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });
    const QDeadlineTimer deadline(timeout);

    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN)
            return false;
        int error = 0;
        socklen_t size = sizeof error;
        if (!waitFor(fd, POLLOUT, deadline) ||
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return false;
    }
    for (qsizetype sent = 0; sent < message.size();) {
        const ssize_t n = ::send(fd, message.constData() + sent, std::size_t(message.size() - sent),
                                 MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    QByteArray answer;
    while (answer.size() < Taken.size() && !answer.endsWith('\n')) {
        if (!waitFor(fd, POLLIN, deadline))
            return false;
        char chunk[8];
        const ssize_t got = ::recv(fd, chunk, std::size_t(Taken.size() - answer.size()), 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return false;
        answer.append(chunk, got);
    }
    return answer == Taken;
}

} // namespace zodiquill
