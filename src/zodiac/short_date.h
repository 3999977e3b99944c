#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace zodiquill {

// The user's short date format with the year always written in four digits.
// Many locales use two-digit years ("M/d/yy"), which would read a birth year
// or a stored date back in the wrong century.
QString shortDateFormat(const QLocale &locale = QLocale());

QString shortDateText(QDate date, const QLocale &locale = QLocale());

// Reads a date written by shortDateText; invalid when the text is not one.
QDate readShortDate(const QString &text, const QLocale &locale = QLocale());

} // namespace zodiquill
