#pragma once

#include "zodiac/current_reading.h"
#include "zodiac/reading_kind.h"

#include <optional>

namespace zodiquill {

// Where a reading is made.

// The Chinese reading of a date of birth: the element and animal of its year
// with their records. None for a date outside the year table.
std::optional<ChineseReading> chineseReading(QDate dateOfBirth);

// The star-sign reading of a date of birth; none for an invalid date.
std::optional<StarReading> starReading(QDate dateOfBirth);

// What Proceed does with accepted details: they become the current birth
// details, and the reading of the kind asked for replaces that kind's
// reading when the date has one. The other kind's reading stays as it was.
void takeReading(CurrentReading &reading, const BirthDetails &details, ReadingKind kind);

// The details with both their readings, as a Proceed of each kind leaves them.
CurrentReading bothReadings(const BirthDetails &details);

} // namespace zodiquill
