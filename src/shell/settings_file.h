#pragma once

#include <QString>
#include <QtGlobal>

namespace zodiquill {

// The largest settings file that is read. The program keeps one short value
// there; a bigger file is not its own (or is damaged), and reading it would
// cost seconds and gigabytes before the first window.
inline constexpr qint64 SettingsFileSizeLimit = 1024 * 1024;

// The per-user settings file of the program: <config folder>/<program>/<program>.conf,
// where the configuration folder honours XDG_CONFIG_HOME.
QString settingsFilePath(const QString &program);

// Whether the settings file may be read and written: it does not exist yet,
// or it is a regular file of at most SettingsFileSizeLimit bytes. Anything
// else counts as unreadable and is left as it is.
bool settingsFileUsable(const QString &path);

} // namespace zodiquill
