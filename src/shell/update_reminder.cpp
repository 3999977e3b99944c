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

QDate readReminderDate(const QString &text, const QLocale &locale, QDate today)
{
    if (const QDate date = readShortDate(text, locale); date.isValid())
        return date;
    if (const QDate date = readShortDate(text, QLocale::c()); date.isValid())
        return date;
    // Written under another language: the latest day, not after today, that
    // any language's short form reads it as. Only after a change of
    // language does a start get here, once.
    const QDate earliest(1970, 1, 1);
    QDate latest;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale &other : locales) {
        const QDate date = readShortDate(text, other);
        if (date.isValid() && date >= earliest && date <= today && date > latest)
            latest = date;
    }
    return latest;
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
    // A value that is no date in any form keeps the reminder silent.
    const QDate last = readReminderDate(storedText, locale, today);
    if (!last.isValid())
        return;

    const qint64 daysAway = today.daysTo(last);
    if (daysAway >= -14 && daysAway <= 14) {
        // The same day, in the form this language stores, so that the next
        // start reads it at once.
        if (const QString same = reminderDateText(last, locale); same != storedText)
            settings.writeSetting(updateReminderKey(), encodeText(same));
        return;
    }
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
