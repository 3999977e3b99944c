#pragma once

#include "content/make_reading.h"

namespace zodiquill::testing {

// The example person of the tests, the benchmarks and the screenshots: Ada
// Lovelace, a woman born on 5 March 1980, a Metal Monkey and a Pisces.
inline BirthDetails exampleBirthDetails()
{
    return {QStringLiteral("Ada Lovelace"), Sex::Female, QDate(1980, 3, 5)};
}

// The example person with both readings, as a Proceed of each kind leaves them.
inline CurrentReading exampleReading()
{
    return bothReadings(exampleBirthDetails());
}

} // namespace zodiquill::testing
