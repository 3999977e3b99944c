#include "star_sign.h"

#include "vocabulary.h"

#include <algorithm>
#include <array>

namespace zodiquill {

namespace {

// For each month: the first day that belongs to the later sign, the sign from
// that day on, and the sign before it.
struct StarSignCusp {
    QLatin1StringView month;
    int cuspDay;
    QLatin1StringView signFromCusp;
    QLatin1StringView signBeforeCusp;
};

// clang-format off
constexpr std::array<StarSignCusp, 12> StarSignCusps{{
    {"January"_L1,   20, "Aquarius"_L1,    "Capricorn"_L1},
    {"February"_L1,  19, "Pisces"_L1,      "Aquarius"_L1},
    {"March"_L1,     21, "Aries"_L1,       "Pisces"_L1},
    {"April"_L1,     21, "Taurus"_L1,      "Aries"_L1},
    {"May"_L1,       21, "Gemini"_L1,      "Taurus"_L1},
    {"June"_L1,      21, "Cancer"_L1,      "Gemini"_L1},
    {"July"_L1,      21, "Leo"_L1,         "Cancer"_L1},
    {"August"_L1,    21, "Virgo"_L1,       "Leo"_L1},
    {"September"_L1, 21, "Libra"_L1,       "Virgo"_L1},
    {"October"_L1,   21, "Scorpio"_L1,     "Libra"_L1},
    {"November"_L1,  21, "Sagittarius"_L1, "Scorpio"_L1},
    {"December"_L1,  21, "Capricorn"_L1,   "Sagittarius"_L1},
}};
// clang-format on

} // namespace

void findStarSign(const QString &day, const QString &month, StarReading &reading)
{
    const auto row = std::find_if(StarSignCusps.begin(), StarSignCusps.end(),
                                  [&](const StarSignCusp &c) { return c.month == month; });
    if (row == StarSignCusps.end())
        return;
    bool isNumber = false;
    const int dayNumber = day.toInt(&isNumber);
    if (!isNumber)
        return;
    reading.sign = dayNumber >= row->cuspDay ? row->signFromCusp : row->signBeforeCusp;
}

} // namespace zodiquill
