#include "short_date.h"

#include <QRegularExpression>

namespace zodiquill {

QString shortDateFormat(const QLocale &locale)
{
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return format;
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
