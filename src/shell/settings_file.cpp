#include "settings_file.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace zodiquill {

QString settingsFilePath(const QString &program)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + program + QLatin1Char('/') + program + QStringLiteral(".conf");
}

bool settingsFileUsable(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return !file.isSymLink(); // a dangling link is not a file that may be made
    return file.isFile() && file.size() <= SettingsFileSizeLimit;
}

} // namespace zodiquill
