#include "short_date.h"

namespace zodiquill {

QString shortDateFormat(const QLocale &locale)
{
    // Every run of exactly two 'y' becomes four. A plain scan: a regular
    // expression here would load PCRE2 into every start-up, for the reminder.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString widened;
    widened.reserve(format.size() + 2);
    for (qsizetype i = 0; i < format.size();) {
        qsizetype run = 0;
        while (i + run < format.size() && format.at(i + run) == u'y')
            ++run;
        if (run == 0) {
            widened.append(format.at(i++));
            continue;
        }
        widened.append(QString(run == 2 ? 4 : run, u'y'));
        i += run;
    }
    return widened;
}

QString shortDateText(QDate date, const QLocale &locale)
{
    return locale.toString(date, shortDateFormat(locale));
}

QDate readShortDate(const QString &text, const QLocale &locale)
{
    return locale.toDate(text, shortDateFormat(locale));
}

} // namespace zodiquill
