#pragma once

#include "zodiac/current_reading.h"

namespace zodiquill {

// The reading of a sign: its record.
StarReading describeStarSign(StarSign sign);

} // namespace zodiquill
