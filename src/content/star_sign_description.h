#pragma once

#include "zodiac/current_reading.h"

namespace zodiquill {

// Fills the content fields of the reading from the sign's record. The sign is
// matched exactly (case-sensitive); an unknown sign changes nothing. Sign
// itself is never written here.
void describeStarSign(const QString &sign, StarReading &reading);

} // namespace zodiquill
