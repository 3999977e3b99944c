#pragma once

#include "zodiac/current_reading.h"

namespace zodiquill {

// Fills the reading from the animal's record and the element's paragraph.
// The two are matched independently and exactly (case-sensitive): an unknown
// animal leaves every animal field as it was, an unknown element leaves
// ElementText as it was.
void describeChineseSign(QString element, QString animal, ChineseReading &reading);

} // namespace zodiquill
