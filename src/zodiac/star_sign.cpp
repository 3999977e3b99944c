#include "star_sign.h"

#include <array>

namespace zodiquill {

namespace {

// For each month: the first day that belongs to the later sign, the sign from
// that day on, and the sign before it.
struct StarSignCusp {
    int cuspDay;
    StarSign signFromCusp;
    StarSign signBeforeCusp;
};

using enum StarSign;
// clang-format off
constexpr std::array<StarSignCusp, 12> StarSignCusps{{
    {20, Aquarius,    Capricorn},   // January
    {19, Pisces,      Aquarius},    // February
    {21, Aries,       Pisces},      // March
    {21, Taurus,      Aries},       // April
    {21, Gemini,      Taurus},      // May
    {21, Cancer,      Gemini},      // June
    {21, Leo,         Cancer},      // July
    {21, Virgo,       Leo},         // August
    {21, Libra,       Virgo},       // September
    {21, Scorpio,     Libra},       // October
    {21, Sagittarius, Scorpio},     // November
    {21, Capricorn,   Sagittarius}, // December
}};
// clang-format on

} // namespace

std::optional<StarSign> starSign(QDate dateOfBirth)
{
    if (!dateOfBirth.isValid())
        return std::nullopt;
    const StarSignCusp &cusp = StarSignCusps[std::size_t(dateOfBirth.month() - 1)];
    return dateOfBirth.day() >= cusp.cuspDay ? cusp.signFromCusp : cusp.signBeforeCusp;
}

} // namespace zodiquill
