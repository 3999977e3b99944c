#include "instance_lock.h"

#include "shell_log.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace zodiquill {

using namespace Qt::StringLiterals;

namespace {

// The file name of the executable a process runs, or empty when it cannot
// be told.
QString executableName(qint64 pid)
{
    const QString proc = u"/proc/%1"_s.arg(pid);
    QString exe = QFile::symLinkTarget(proc + u"/exe"_s);
    // A program replaced on disk while it runs (an upgrade) is still itself.
    exe.remove(u" (deleted)"_s);
    if (!exe.isEmpty())
        return QFileInfo(exe).fileName();
    // Without access to its executable, the name it was started by.
    QFile cmdline(proc + u"/cmdline"_s);
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    const QByteArray argv0 = cmdline.read(4096).split('\0').value(0);
    return QFileInfo(QFile::decodeName(argv0)).fileName();
}

} // namespace

bool clearNonLock(const QString &path, QString &why)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT; // nothing there: the usual case
    if (S_ISREG(info.st_mode) && info.st_size <= LockFileSizeLimit)
        return true;
    if (info.st_uid != ::geteuid()) {
        why = u"%1 is not a lock file and belongs to user %2"_s.arg(path).arg(info.st_uid);
        return false;
    }
    // Not a lock any instance wrote: whatever it is, it locks nothing.
    const bool removed =
        S_ISDIR(info.st_mode) ? ::rmdir(name.constData()) == 0 : ::unlink(name.constData()) == 0;
    if (!removed) {
        why =
            u"%1 is not a lock file and cannot be removed: %2"_s.arg(path, qt_error_string(errno));
        return false;
    }
    qCInfo(lcShell) << "removed" << path << "which was not a lock file";
    return true;
}

bool isRunningInstance(qint64 pid, const QString &hostName, const QString &programName)
{
    if (hostName != QSysInfo::machineHostName())
        return false;
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || pid == getpid())
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    const QFileInfo process(u"/proc/%1"_s.arg(pid));
    if (!process.exists() || process.ownerId() != getuid())
        return false;
    return executableName(pid) == programName;
}

bool acquireInstanceLock(QLockFile &lock, const QString &programName)
{
    // Never stale by age: an instance may run for weeks. A lock is judged by
    // the process it names instead.
    lock.setStaleLockTime(0);
    if (QString why; !clearNonLock(lock.fileName(), why)) {
        // Not the user's to remove; it must not keep the program out either.
        qCWarning(lcShell) << "starting without the instance lock:" << why;
        return true;
    }
    if (lock.tryLock(0))
        return true;
    // A folder where no lock can be made must not keep the program out.
    if (lock.error() != QLockFile::LockFailedError)
        return true;

    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (lock.getLockInfo(&pid, &hostName, &appName) &&
        isRunningInstance(pid, hostName, programName))
        return false;
    // Removal fails while a live process still holds the file, so an
    // instance that has just taken the lock keeps it.
    lock.removeStaleLockFile();
    if (lock.tryLock(0))
        return true;
    return lock.error() != QLockFile::LockFailedError;
}

} // namespace zodiquill
