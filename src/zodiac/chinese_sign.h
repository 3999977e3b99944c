#pragma once

#include "current_reading.h"

namespace zodiquill {

// Sets reading.Element and reading.Animal from the Chinese year that holds
// the date. A date outside the year table changes nothing.
void FindChineseSign(QDate dateOfBirth, ChineseReading &reading);

} // namespace zodiquill
