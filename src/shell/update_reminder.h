#pragma once

#include <QLocale>

namespace zodiquill {

class PlatformServices;

// At most once every fifteen days, asks whether to look for a newer version.
// The first run only remembers the day. The day is kept in the user's short
// date format (four-digit year), shifted like a saved record.
void UpdateReminder(PlatformServices &services, const QLocale &locale = QLocale());

// The settings key of the remembered day.
QString updateReminderKey();

} // namespace zodiquill
