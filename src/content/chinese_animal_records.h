#pragma once

#include "famous_person.h"

#include <array>
#include <span>
#include <string_view>

namespace zodiquill {

// One animal of the Chinese zodiac, with everything a reading shows about it.
struct ChineseAnimalRecord {
    std::string_view Animal;
    std::string_view RulingPlanet;
    std::string_view MostCompSign;
    std::string_view LeastCompSign;
    std::string_view LuckyColor;
    std::string_view GemStone;
    std::string_view Energy;
    std::string_view LuckySeason;
    std::string_view LuckyMonth;
    // A very long paragraph is kept in two pieces; a reading joins them with
    // one blank. PositiveTraitsContinued is empty for all other animals.
    std::string_view PositiveTraits;
    std::string_view PositiveTraitsContinued;
    std::string_view NegativeTraits;
    std::span<const FamousPerson> FamousPersons;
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
