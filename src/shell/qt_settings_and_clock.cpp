#include "qt_settings_and_clock.h"

#include "settings_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace zodiquill {

namespace {

// Keyed by the executable's name, as the stored reminder always was. The
// file is named outright, without the system-wide fallbacks, so that only a
// file whose size has been checked is ever read.
QString programSettingsPath()
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return settingsFilePath(program);
}

} // namespace

QDate QtSettingsAndClock::today()
{
    return QDate::currentDate();
}

std::optional<QString> QtSettingsAndClock::readSetting(const QString &key)
{
    const QString path = programSettingsPath();
    if (!settingsFileUsable(path))
        return std::nullopt;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return QString();
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

bool QtSettingsAndClock::writeSetting(const QString &key, const QString &value)
{
    const QString path = programSettingsPath();
    if (!settingsFileUsable(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace zodiquill
