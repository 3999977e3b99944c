#pragma once

#include <QLatin1StringView>

#include <array>

// The names every reading stores, shows and compares. They are plain texts
// compared by exact, case-sensitive equality, so their spelling is part of
// the saved files and of every screen.
namespace zodiquill {

using namespace Qt::StringLiterals;

// In cycle order: the animal of the Chinese year that began in 1936 is first.
inline constexpr std::array<QLatin1StringView, 12> ChineseAnimal{
    "Rat"_L1,   "Ox"_L1,   "Tiger"_L1,  "Rabbit"_L1,  "Dragon"_L1, "Snake"_L1,
    "Horse"_L1, "Goat"_L1, "Monkey"_L1, "Rooster"_L1, "Dog"_L1,    "Pig"_L1,
};

// In the order they follow one another from 1936; each holds for two years.
inline constexpr std::array<QLatin1StringView, 5> ChineseElement{
    "Fire"_L1, "Earth"_L1, "Metal"_L1, "Water"_L1, "Wood"_L1,
};

// In zodiac order, Aries first.
inline constexpr std::array<QLatin1StringView, 12> StarSign{
    "Aries"_L1, "Taurus"_L1,  "Gemini"_L1,      "Cancer"_L1,    "Leo"_L1,      "Virgo"_L1,
    "Libra"_L1, "Scorpio"_L1, "Sagittarius"_L1, "Capricorn"_L1, "Aquarius"_L1, "Pisces"_L1,
};

// In calendar order.
inline constexpr std::array<QLatin1StringView, 12> MonthName{
    "January"_L1, "February"_L1, "March"_L1,     "April"_L1,   "May"_L1,      "June"_L1,
    "July"_L1,    "August"_L1,   "September"_L1, "October"_L1, "November"_L1, "December"_L1,
};

} // namespace zodiquill
