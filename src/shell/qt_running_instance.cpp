#include "qt_running_instance.h"

#include "instance_lock.h"
#include "record_hand_over.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zodiquill {

QtRunningInstance::QtRunningInstance() = default;
QtRunningInstance::~QtRunningInstance() = default;

bool QtRunningInstance::acquireSingleInstanceLock()
{
    // One lock per user, in the user's runtime folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    instanceLock = std::make_unique<QLockFile>(folder + QStringLiteral("/zodiquill.lock"));
    return acquireInstanceLock(*instanceLock,
                               QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString QtRunningInstance::handOverSocket() const
{
    // Beside the lock, in a folder that is the user's own.
    if (!instanceLock)
        return {};
    return handOverSocketPath(QFileInfo(instanceLock->fileName()).absolutePath());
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
    handOverServer->listen(handOverSocket());
}

void QtRunningInstance::quit()
{
    QCoreApplication::exit(0);
}

} // namespace zodiquill
