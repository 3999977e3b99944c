#include "record_hand_over.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace zodiquill {

namespace {

constexpr QByteArrayView Command = "open ";
constexpr QByteArrayView Taken = "ok\n";
// Connections read at once; more are closed straight away.
constexpr int ConnectionLimit = 4;

bool fromThisUser(const QLocalSocket &socket)
{
    // The socket file is the user's alone, but ask the kernel who connected
    // rather than trust file modes alone.
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == geteuid();
}

} // namespace

QString handOverSocketPath(const QString &lockFolder)
{
    return QDir(lockFolder).filePath(QStringLiteral("zodiquill.socket"));
}

RecordHandOverServer::RecordHandOverServer(Open open, QObject *parent)
    : QObject(parent), open(std::move(open)), server(new QLocalServer(this))
{
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &RecordHandOverServer::takeConnections);
}

RecordHandOverServer::~RecordHandOverServer() = default;

bool RecordHandOverServer::listen(const QString &socketPath)
{
    QLocalServer::removeServer(socketPath);
    return server->listen(socketPath);
}

void RecordHandOverServer::takeConnections()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (connections >= ConnectionLimit || !fromThisUser(*socket)) {
            socket->abort();
            continue;
        }
        ++connections;
        connect(socket, &QObject::destroyed, this, [this] { --connections; });
        // A client that stops half-way is dropped rather than kept for ever.
        auto *deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, &QLocalSocket::abort);
        deadline->start(clientTimeout);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        readFrom(socket);
    }
}

void RecordHandOverServer::readFrom(QLocalSocket *socket)
{
    // What came so far waits in the socket's own buffer until the line is whole.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > HandOverMessageLimit)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(HandOverMessageLimit + 1);
    if (!line.endsWith('\n') || !line.startsWith(Command)) {
        socket->abort();
        return;
    }
    const QByteArray encoded = line.sliced(Command.size(), line.size() - Command.size() - 1);
    const QString path = QFile::decodeName(QByteArray::fromPercentEncoding(encoded));
    socket->write(Taken.data(), Taken.size());
    socket->disconnectFromServer();
    if (path.isEmpty())
        return;
    // Opened from the event loop: opening may show a message box, whose own
    // loop must not run inside this socket's signal.
    QMetaObject::invokeMethod(
        this, [this, path] { open(path); }, Qt::QueuedConnection);
}

bool handRecordOver(const QString &socketPath, const QString &path,
                    std::chrono::milliseconds timeout)
{
    // The running instance has a working folder of its own.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray message =
        Command.toByteArray() + QFile::encodeName(absolute).toPercentEncoding() + '\n';
    if (message.size() > HandOverMessageLimit)
        return false;

    QLocalSocket socket;
    const int ms = int(timeout.count());
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(ms))
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(ms))
        return false;
    QByteArray answer;
    while (!answer.endsWith('\n') && answer.size() < Taken.size()) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(ms))
            break;
        answer += socket.read(Taken.size() - answer.size());
    }
    return answer == Taken;
}

} // namespace zodiquill
