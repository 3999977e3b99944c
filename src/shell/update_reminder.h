#pragma once

#include <QDate>
#include <QLocale>

namespace zodiquill {

class Browser;
class Dialogs;
class SettingsAndClock;

// At most once every fifteen days, asks whether to look for a newer version.
// The first run only remembers the day; a day stored under another language
// is stored again, unchanged, in this language's form. The day is kept as
// reminderDateText, shifted like a saved record.
void remindOfUpdates(SettingsAndClock &settings, Dialogs &dialogs, Browser &browser,
                     const QLocale &locale = QLocale());

// The remembered day as stored: the user's short date (four-digit year) when
// Windows-1252 holds it exactly and it reads back as the same day; otherwise
// (native digits, direction marks, Cyrillic letters …) the same day in the C
// locale's short date, "13 Dec 2026", which every locale can store.
QString reminderDateText(QDate date, const QLocale &locale = QLocale());

// Reads a stored day: as the user's short date first, then in the C
// locale's form, then (a day stored before a change of language) as the
// latest day from 1970 to today that another language's short date reads.
// Invalid when the text is no date in any of them.
QDate readReminderDate(const QString &text, const QLocale &locale = QLocale(),
                       QDate today = QDate::currentDate());

// The settings key of the remembered day.
QString updateReminderKey();

} // namespace zodiquill
