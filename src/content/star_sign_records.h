#pragma once

#include "famous_person.h"

#include <array>
#include <span>
#include <string_view>

namespace zodiquill {

// One Western star sign, with everything a reading shows about it.
struct StarSignRecord {
    std::string_view sign;
    std::string_view element;
    std::string_view rulingPlanet;
    std::string_view luckyNumber;
    std::string_view luckyColor;
    std::string_view luckyDay;
    std::string_view compatibility;
    std::string_view birthStone;
    std::string_view quality;
    // A very long paragraph is kept in two pieces; a reading joins them with
    // one blank. positiveTraitsContinued is empty for all other signs.
    std::string_view positiveTraits;
    std::string_view positiveTraitsContinued;
    std::string_view negativeTraits;
    std::span<const FamousPerson> famousPersons;
};

// The twelve signs in zodiac order (Aries first).
const std::array<StarSignRecord, 12> &starSignRecords();

} // namespace zodiquill
