#pragma once

#include "zodiac/current_reading.h"

namespace zodiquill {

// The whole Chinese reading of a date of birth: the year's element and
// animal, then their records. Fields the date does not reach keep their values.
void fillChineseReading(QDate dateOfBirth, ChineseReading &reading);

// The whole star-sign reading of a day and month: the sign, then its record.
void fillStarReading(const QString &day, const QString &month, StarReading &reading);

} // namespace zodiquill
