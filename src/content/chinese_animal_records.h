#pragma once

#include "famous_person.h"

#include <array>
#include <span>
#include <string_view>

namespace zodiquill {

// One animal of the Chinese zodiac, with everything a reading shows about it.
struct ChineseAnimalRecord {
    std::string_view animal;
    std::string_view rulingPlanet;
    std::string_view mostCompatibleSign;
    std::string_view leastCompatibleSign;
    std::string_view luckyColor;
    std::string_view gemStone;
    std::string_view energy;
    std::string_view luckySeason;
    std::string_view luckyMonth;
    // A very long paragraph is kept in two pieces; a reading joins them with
    // one blank. positiveTraitsContinued is empty for all other animals.
    std::string_view positiveTraits;
    std::string_view positiveTraitsContinued;
    std::string_view negativeTraits;
    std::span<const FamousPerson> famousPersons;
};

// The paragraph shown for one of the five Chinese elements.
struct ElementParagraph {
    std::string_view element;
    std::string_view text;
};

// The twelve animals in cycle order (Rat first).
const std::array<ChineseAnimalRecord, 12> &chineseAnimalRecords();
// The five elements in the order Metal, Water, Wood, Fire, Earth.
const std::array<ElementParagraph, 5> &elementParagraphs();

} // namespace zodiquill
