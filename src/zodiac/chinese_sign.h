#pragma once

#include "current_reading.h"

namespace zodiquill {

// Sets reading.element and reading.animal from the Chinese year that holds
// the date. A date outside the year table changes nothing.
void findChineseSign(QDate dateOfBirth, ChineseReading &reading);

} // namespace zodiquill
