#pragma once

#include "famous_person.h"

#include <array>
#include <span>
#include <string_view>

namespace zodiquill {

// One Western star sign, with everything a reading shows about it.
struct StarSignRecord {
    std::string_view Sign;
    std::string_view Element;
    std::string_view RulingPlanet;
    std::string_view LuckyNumber;
    std::string_view LuckyColor;
    std::string_view LuckyDay;
    std::string_view Compatibility;
    std::string_view BirthStone;
    std::string_view Quality;
    // A very long paragraph is kept in two pieces; a reading joins them with
    // one blank. PositiveTraitsContinued is empty for all other signs.
    std::string_view PositiveTraits;
    std::string_view PositiveTraitsContinued;
    std::string_view NegativeTraits;
    std::span<const FamousPerson> FamousPersons;
};

// The twelve signs in zodiac order (Aries first).
const std::array<StarSignRecord, 12> &starSignRecords();

} // namespace zodiquill
