#include "private_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace zodiquill {

QString whyNotPrivate(const QString &folder)
{
    struct stat info {};
    if (folder.isEmpty())
        return QStringLiteral("no folder is named");
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return QStringLiteral("%1: %2").arg(folder, qt_error_string(errno));
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("%1 is a symbolic link").arg(folder);
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("%1 is not a folder").arg(folder);
    if (info.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to user %2").arg(folder).arg(info.st_uid);
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("others may write in %1 (mode %2)")
            .arg(folder)
            .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

QString ownTemporaryFolder(QString &why)
{
    const QString folder =
        QDir::tempPath() + QStringLiteral("/zodiquill-") + QString::number(::geteuid());
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        why = QStringLiteral("%1 cannot be made: %2").arg(folder, qt_error_string(errno));
        return {};
    }
    why = whyNotPrivate(folder);
    if (!why.isEmpty())
        return {};
    // The user's own folder, made here: only the user may even look inside.
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && (info.st_mode & 077) != 0)
        ::chmod(name.constData(), 0700);
    return folder;
}

QString lockFolder(QString &note)
{
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    const QString runtimeProblem =
        runtime.isEmpty() ? QStringLiteral("XDG_RUNTIME_DIR is not set") : whyNotPrivate(runtime);
    if (runtimeProblem.isEmpty()) {
        note.clear();
        return runtime;
    }
    QString why;
    const QString own = ownTemporaryFolder(why);
    if (!own.isEmpty()) {
        note = QStringLiteral("using %1 for the instance lock: %2").arg(own, runtimeProblem);
        return own;
    }
    note = QStringLiteral("no instance lock and no hand-over: %1; %2").arg(runtimeProblem, why);
    return {};
}

} // namespace zodiquill
