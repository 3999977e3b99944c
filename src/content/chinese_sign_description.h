#pragma once

#include "zodiac/chinese_sign.h"
#include "zodiac/current_reading.h"

namespace zodiquill {

// The reading of an element and animal: the animal's record and the
// element's paragraph.
ChineseReading describeChineseSign(ChineseSign sign);

} // namespace zodiquill
