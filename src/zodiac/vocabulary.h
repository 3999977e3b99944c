#pragma once

#include <QLatin1StringView>

#include <array>
#include <cstddef>

// What a reading is made of, and the names under which a user and a saved
// file see it. The names are compared by exact, case-sensitive equality, so
// their spelling is part of the saved files and of every screen.
namespace zodiquill {

using namespace Qt::StringLiterals;

enum class Sex { Male, Female };

// In cycle order: the animal of the Chinese year that began in 1936 is first.
enum class Animal { Rat, Ox, Tiger, Rabbit, Dragon, Snake, Horse, Goat, Monkey, Rooster, Dog, Pig };

// In the order they follow one another from 1936; each holds for two years.
enum class Element { Fire, Earth, Metal, Water, Wood };

// In zodiac order, Aries first.
enum class StarSign {
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces,
};

inline constexpr std::array<QLatin1StringView, 2> sexNames{"Male"_L1, "Female"_L1};

inline constexpr std::array<QLatin1StringView, 12> animalNames{
    "Rat"_L1,   "Ox"_L1,   "Tiger"_L1,  "Rabbit"_L1,  "Dragon"_L1, "Snake"_L1,
    "Horse"_L1, "Goat"_L1, "Monkey"_L1, "Rooster"_L1, "Dog"_L1,    "Pig"_L1,
};

inline constexpr std::array<QLatin1StringView, 5> elementNames{
    "Fire"_L1, "Earth"_L1, "Metal"_L1, "Water"_L1, "Wood"_L1,
};

inline constexpr std::array<QLatin1StringView, 12> starSignNames{
    "Aries"_L1, "Taurus"_L1,  "Gemini"_L1,      "Cancer"_L1,    "Leo"_L1,      "Virgo"_L1,
    "Libra"_L1, "Scorpio"_L1, "Sagittarius"_L1, "Capricorn"_L1, "Aquarius"_L1, "Pisces"_L1,
};

// In calendar order: monthNames[0] is month 1.
inline constexpr std::array<QLatin1StringView, 12> monthNames{
    "January"_L1, "February"_L1, "March"_L1,     "April"_L1,   "May"_L1,      "June"_L1,
    "July"_L1,    "August"_L1,   "September"_L1, "October"_L1, "November"_L1, "December"_L1,
};

constexpr QLatin1StringView nameOf(Sex sex)
{
    return sexNames[std::size_t(sex)];
}

constexpr QLatin1StringView nameOf(Animal animal)
{
    return animalNames[std::size_t(animal)];
}

constexpr QLatin1StringView nameOf(Element element)
{
    return elementNames[std::size_t(element)];
}

constexpr QLatin1StringView nameOf(StarSign sign)
{
    return starSignNames[std::size_t(sign)];
}

} // namespace zodiquill
