#include "record_hand_over.h"

#include "private_folder.h"
#include "records/path_bytes.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace zodiquill {

namespace {

constexpr QByteArrayView Command = "open ";
constexpr QByteArrayView Taken = "ok\n";
// Connections read at once; more wait in the listen queue until one ends.
constexpr std::size_t ConnectionLimit = 64;
// A file manager may open many records at once; the kernel caps this at
// net.core.somaxconn.
constexpr int ListenQueue = 512;

// The address of a socket path, or of a name in Linux's abstract namespace
// for an address that starts with '@'; its length, or 0 when it cannot be one.
socklen_t socketAddress(const QString &socket, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    const bool abstract = socket.startsWith(u'@');
    const QByteArray name = abstract ? socket.sliced(1).toUtf8() : QFile::encodeName(socket);
    const std::size_t room = sizeof address.sun_path - 1; // a NUL ends a path, starts a name
    if (name.isEmpty() || std::size_t(name.size()) > room)
        return 0;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), name.constData(), std::size_t(name.size()));
    // An abstract name is exactly its bytes, with nothing after them.
    return socklen_t(offsetof(sockaddr_un, sun_path) + (abstract ? 1 : 0) +
                     std::size_t(name.size()) + (abstract ? 0 : 1));
}

bool fromThisUser(int fd)
{
    // The socket is the user's alone by its mode (an abstract one has no
    // mode at all): ask the kernel who is at the other end.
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
            pathFromBytes(QByteArray::fromPercentEncoding(line.sliced(Command.size())));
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

QString handOverSocketPath(const QString &lockFolder, QString *note)
{
    const QString beside = QDir(lockFolder).filePath(QStringLiteral("zodiquill.socket"));
    sockaddr_un address;
    if (socketAddress(beside, address) != 0)
        return beside;
    // Too long for a socket's path: the program's own short folder, else a
    // name in the abstract namespace, which no file mode guards but the
    // owner check at both ends does. Both are derived from the lock folder,
    // so every start finds the same one.
    const QString tag = QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(lockFolder), QCryptographicHash::Sha1)
            .toHex()
            .left(16));
    QString why;
    const QString own = ownTemporaryFolder(why);
    const QString shorter = QDir(own).filePath(QStringLiteral("zodiquill-%1.socket").arg(tag));
    if (!own.isEmpty() && socketAddress(shorter, address) != 0) {
        if (note)
            *note =
                QStringLiteral("the socket beside the lock would be too long a path (%1 bytes); "
                               "using %2")
                    .arg(QFile::encodeName(beside).size())
                    .arg(shorter);
        return shorter;
    }
    const QString abstract = QStringLiteral("@zodiquill-%1-%2").arg(::geteuid()).arg(tag);
    if (note)
        *note = QStringLiteral("the socket beside the lock would be too long a path (%1 bytes), "
                               "and %2; using the abstract socket %3")
                    .arg(QFile::encodeName(beside).size())
                    .arg(own.isEmpty() ? why : QStringLiteral("so would ") + shorter, abstract);
    return abstract;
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
    // The socket file goes with the program, unless a later instance has
    // since put its own in its place.
    struct stat info {};
    if (!boundPath.isEmpty() && ::lstat(boundPath.constData(), &info) == 0 &&
        info.st_dev == boundDevice && info.st_ino == boundInode)
        ::unlink(boundPath.constData());
}

bool RecordHandOverServer::listen(const QString &socketPath)
{
    sockaddr_un address;
    const socklen_t length = socketAddress(socketPath, address);
    if (listener >= 0 || length == 0) {
        failure = QStringLiteral("%1 cannot be a socket's address").arg(socketPath);
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        failure = qt_error_string(errno);
        return false;
    }
    const bool abstract = address.sun_path[0] == '\0';
    // A socket (or anything else) left there by an instance that was killed.
    if (!abstract)
        ::unlink(address.sun_path);
    // Made with no rights for anyone else, not tightened after the fact.
    const mode_t previous = ::umask(0177);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    ::umask(previous);
    if (!bound || ::listen(fd, ListenQueue) != 0) {
        failure = QStringLiteral("%1: %2").arg(socketPath, qt_error_string(errno));
        ::close(fd);
        return false;
    }
    struct stat info {};
    if (!abstract && ::lstat(address.sun_path, &info) == 0) {
        boundPath = QByteArray(address.sun_path);
        boundDevice = info.st_dev;
        boundInode = info.st_ino;
    }
    listener = fd;
    incoming = new QSocketNotifier(fd, QSocketNotifier::Read);
    connect(incoming, &QSocketNotifier::activated, this, &RecordHandOverServer::takeConnections);
    return true;
}

void RecordHandOverServer::takeConnections()
{
    while (connections.size() < ConnectionLimit) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return; // none waiting (EAGAIN) or a failure: wait for the next one
        }
        if (!fromThisUser(fd)) {
            ::close(fd);
            continue;
        }
        connections.push_back(std::make_unique<Connection>(*this, fd));
    }
    // The rest wait in the listen queue, unanswered but not refused, until
    // a connection ends.
    incoming->setEnabled(false);
}

void RecordHandOverServer::finished(Connection *connection)
{
    std::erase_if(connections, [connection](const auto &c) { return c.get() == connection; });
    if (!incoming->isEnabled()) {
        incoming->setEnabled(true);
        takeConnections();
    }
}

namespace {

// Connects to the socket, waiting while the running instance is starting
// (no socket yet, or not yet listening) or has a full listen queue: each
// later start of a burst gets through in turn.
int connectWhenListening(const sockaddr_un &address, socklen_t length,
                         const QDeadlineTimer &deadline)
{
    std::chrono::milliseconds pause(5);
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0)
            return fd;
        const int error = errno;
        ::close(fd);
        if (error == EINTR)
            continue;
        if (error != EAGAIN && error != ECONNREFUSED && error != ENOENT)
            return -1;
        // A short pause that grows, never past the deadline.
        const auto left = std::chrono::milliseconds(deadline.remainingTime());
        if (deadline.hasExpired() || left.count() <= 0)
            return -1;
        std::this_thread::sleep_for(std::min(pause, left));
        pause = std::min(pause * 2, std::chrono::milliseconds(100));
    }
}

} // namespace

bool handRecordOver(const QString &socketPath, const QString &path,
                    std::chrono::milliseconds timeout)
{
    // The running instance has a working folder of its own.
    // QDir joins the texts; QFileInfo would pass a relative name through the
    // system's encoding and lose the bytes that are not UTF-8.
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    const QByteArray message =
        Command.toByteArray() + bytesOfPath(absolute).toPercentEncoding() + '\n';
    sockaddr_un address;
    const socklen_t length = socketAddress(socketPath, address);
    if (message.size() > HandOverMessageLimit || length == 0)
        return false;

    const QDeadlineTimer deadline(timeout);
    const int fd = connectWhenListening(address, length, deadline);
    if (fd < 0)
        return false;
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });
    // Whoever listens there must be this user: another user's socket in a
    // folder that was not private would otherwise be told the path.
    if (!fromThisUser(fd))
        return false;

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
