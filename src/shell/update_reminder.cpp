#include "update_reminder.h"

#include "records/text_shift.h"
#include "services/browser.h"
#include "services/dialogs.h"
#include "services/settings_and_clock.h"
#include "web_links.h"
#include "zodiac/short_date.h"

#include <QCoreApplication>

namespace zodiquill {

QString updateReminderKey()
{
    return QStringLiteral("Settings/") + encodeText(QStringLiteral("Duration"));
}

QString reminderDateText(QDate date, const QLocale &locale)
{
    const QString text = shortDateText(date, locale);
    if (!firstUnstorableCharacter(text) && readShortDate(text, locale) == date)
        return text;
    return shortDateText(date, QLocale::c());
}

QDate readReminderDate(const QString &text, const QLocale &locale)
{
    const QDate date = readShortDate(text, locale);
    return date.isValid() ? date : readShortDate(text, QLocale::c());
}

void remindOfUpdates(SettingsAndClock &settings, Dialogs &dialogs, Browser &browser,
                     const QLocale &locale)
{
    const std::optional<QString> stored = settings.readSetting(updateReminderKey());
    if (!stored)
        return;
    const QDate today = settings.today();
    const QString todayText = encodeText(reminderDateText(today, locale));

    const QString storedText = decodeText(*stored);
    if (storedText.isEmpty()) {
        settings.writeSetting(updateReminderKey(), todayText);
        return;
    }
    // A value that is not a date in either form keeps the reminder silent.
    const QDate last = readReminderDate(storedText, locale);
    if (!last.isValid())
        return;

    const qint64 daysAway = today.daysTo(last);
    if (daysAway >= -14 && daysAway <= 14)
        return;
    const bool check = dialogs.askYesNo(
        nullptr, QCoreApplication::translate("UpdateReminder",
                                             "There maybe an update to this software available\n"
                                             "Do you want to check for an update?"));
    if (!settings.writeSetting(updateReminderKey(), todayText))
        return;
    if (check)
        openPage(browser, dialogs, Page::DownloadPage);
}

} // namespace zodiquill
