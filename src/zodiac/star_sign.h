#pragma once

#include "current_reading.h"

namespace zodiquill {

// Sets reading.sign from the day (as text, "1" to "31") and the month name.
// An unknown month name or a day that is not a whole number changes nothing.
void findStarSign(const QString &day, const QString &month, StarReading &reading);

} // namespace zodiquill
