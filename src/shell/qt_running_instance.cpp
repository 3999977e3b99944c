#include "qt_running_instance.h"

#include "instance_lock.h"
#include "private_folder.h"
#include "record_hand_over.h"
#include "shell_log.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zodiquill {

QtRunningInstance::QtRunningInstance() = default;
QtRunningInstance::~QtRunningInstance() = default;

bool QtRunningInstance::acquireSingleInstanceLock()
{
    // One lock per user, in a folder no other user can write to.
    QString note;
    const QString folder = lockFolder(note);
    if (!note.isEmpty())
        qCWarning(lcShell).noquote() << note;
    if (folder.isEmpty())
        return true;
    instanceLock = std::make_unique<QLockFile>(folder + QStringLiteral("/zodiquill.lock"));
    return acquireInstanceLock(*instanceLock,
                               QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString QtRunningInstance::handOverSocket(QString *note) const
{
    // Beside the lock, in a folder that is the user's own.
    if (!instanceLock)
        return {};
    return handOverSocketPath(QFileInfo(instanceLock->fileName()).absolutePath(), note);
}

bool QtRunningInstance::handRecordToRunningInstance(const QString &path)
{
    const QString socket = handOverSocket();
    return !socket.isEmpty() && handRecordOver(socket, path);
}

void QtRunningInstance::acceptHandedRecords(std::function<void(const QString &path)> open)
{
    // Only the holder of the lock may replace a socket that is there.
    if (!instanceLock || !instanceLock->isLocked() || handOverServer)
        return;
    handOverServer = std::make_unique<RecordHandOverServer>(std::move(open));
    QString note;
    const QString socket = handOverSocket(&note);
    if (!note.isEmpty())
        qCWarning(lcShell).noquote() << note;
    if (handOverServer->listen(socket)) {
        qCInfo(lcShell).noquote() << "taking saved readings from later starts at" << socket;
    } else {
        qCWarning(lcShell).noquote()
            << "not taking saved readings from later starts:" << handOverServer->error();
        handOverServer.reset();
    }
}

void QtRunningInstance::quit()
{
    QCoreApplication::exit(0);
}

} // namespace zodiquill
