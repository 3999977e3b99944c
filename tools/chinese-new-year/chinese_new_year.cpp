// Computes the first day of every Chinese year from 1900 to 2100 and prints
// src/zodiac/chinese_year_table.h, the year table the program looks dates up
// in. With --details it prints, for each year, the moments that decided the
// date instead, so a close call can be checked by eye.
//
// The rule of the Chinese calendar, with days reckoned in China's standard
// time (UTC+8; before 1929 Beijing's local mean time, see chinaOffset):
//  - a month begins on the day of a new moon;
//  - the month that holds the winter solstice is the eleventh;
//  - when 13 months begin between two winter-solstice months (a "sui" with
//    13 months), the first of them that holds no principal term (a solar
//    longitude that is a multiple of 30 degrees) is a leap month;
//  - so the new year begins with the second new moon after the month of the
//    winter solstice, or the third when a leap eleventh or twelfth month
//    comes between.
//
// Astronomy (J. Meeus, Astronomical Algorithms, 2nd ed., 1998):
//  - new moons: chapter 49, the true phase with all periodic and planetary
//    corrections (a few seconds from the full lunar theory);
//  - the Sun's apparent longitude: chapter 25, the low-accuracy series with
//    the correction for nutation and aberration (about 0.01 degree);
//  - Delta T, from dynamical to universal time: the polynomials of
//    F. Espenak and J. Meeus, "Five Millennium Canon of Solar Eclipses"
//    (NASA/TP-2006-214141), section 2.6.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;
// China's standard time, UTC+8 (120 degrees east), from 1929 on; before
// that the calendar was reckoned in Beijing's local mean time (116 degrees
// 25 minutes east, UTC+7:45:40).
constexpr double ChinaOffsetDays = 8.0 / 24.0;
constexpr double BeijingMeanTimeOffsetDays = (7 + 45 / 60.0 + 40 / 3600.0) / 24.0;
constexpr double StandardTimeFrom = 2425612.5 - 8.0 / 24.0; // 1929-01-01 00:00 UTC+8, as UT

double chinaOffset(double jdUniversal)
{
    return jdUniversal < StandardTimeFrom ? BeijingMeanTimeOffsetDays : ChinaOffsetDays;
}

double radians(double degrees)
{
    return degrees * Pi / 180.0;
}

double normalised(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// Delta T (TT - UT) in seconds for a decimal year.
double deltaT(double y)
{
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t -
               0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
               0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
               0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

double decimalYear(double jd)
{
    return 2000.0 + (jd - 2451545.0) / 365.25;
}

// Universal time from dynamical time.
double toUniversal(double jde)
{
    return jde - deltaT(decimalYear(jde)) / 86400.0;
}

// The moment (JDE) of new moon number k, counted from the one of 6 January 2000.
double newMoon(int k)
{
    const double T = k / 1236.85;
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    double jde =
        2451550.09766 + 29.530588861 * k + 0.00015437 * T2 - 0.000000150 * T3 + 0.00000000073 * T4;
    const double E = 1 - 0.002516 * T - 0.0000074 * T2;
    const double M = radians(2.5534 + 29.10535670 * k - 0.0000014 * T2 - 0.00000011 * T3);
    const double Mp =
        radians(201.5643 + 385.81693528 * k + 0.0107582 * T2 + 0.00001238 * T3 - 0.000000058 * T4);
    const double F =
        radians(160.7108 + 390.67050284 * k - 0.0016118 * T2 - 0.00000227 * T3 + 0.000000011 * T4);
    const double Om = radians(124.7746 - 1.56375588 * k + 0.0020672 * T2 + 0.00000215 * T3);

    jde += -0.40720 * std::sin(Mp) + 0.17241 * E * std::sin(M) + 0.01608 * std::sin(2 * Mp) +
           0.01039 * std::sin(2 * F) + 0.00739 * E * std::sin(Mp - M) -
           0.00514 * E * std::sin(Mp + M) + 0.00208 * E * E * std::sin(2 * M) -
           0.00111 * std::sin(Mp - 2 * F) - 0.00057 * std::sin(Mp + 2 * F) +
           0.00056 * E * std::sin(2 * Mp + M) - 0.00042 * std::sin(3 * Mp) +
           0.00042 * E * std::sin(M + 2 * F) + 0.00038 * E * std::sin(M - 2 * F) -
           0.00024 * E * std::sin(2 * Mp - M) - 0.00017 * std::sin(Om) -
           0.00007 * std::sin(Mp + 2 * M) + 0.00004 * std::sin(2 * Mp - 2 * F) +
           0.00004 * std::sin(3 * M) + 0.00003 * std::sin(Mp + M - 2 * F) +
           0.00003 * std::sin(2 * Mp + 2 * F) - 0.00003 * std::sin(Mp + M + 2 * F) +
           0.00003 * std::sin(Mp - M + 2 * F) - 0.00002 * std::sin(Mp - M - 2 * F) -
           0.00002 * std::sin(3 * Mp + M) + 0.00002 * std::sin(4 * Mp);

    struct Planetary {
        double amplitude, phase, rate;
    };
    static constexpr Planetary planetary[] = {
        {0.000165, 251.88, 0.016321}, {0.000164, 251.83, 26.651886}, {0.000126, 349.42, 36.412478},
        {0.000110, 84.66, 18.206239}, {0.000062, 141.74, 53.303771}, {0.000060, 207.14, 2.453732},
        {0.000056, 154.84, 7.306860}, {0.000047, 34.52, 27.261239},  {0.000042, 207.19, 0.121824},
        {0.000040, 291.34, 1.844379}, {0.000037, 161.72, 24.198154}, {0.000035, 239.56, 25.513099},
        {0.000023, 331.55, 3.592518},
    };
    jde += 0.000325 * std::sin(radians(299.77 + 0.107408 * k - 0.009173 * T2));
    for (const Planetary &p : planetary)
        jde += p.amplitude * std::sin(radians(p.phase + p.rate * k));
    return jde;
}

// The Sun's apparent geocentric longitude in degrees at a moment (JDE).
double solarLongitude(double jde)
{
    const double T = (jde - 2451545.0) / 36525;
    const double L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
    const double M = radians(357.52911 + 35999.05029 * T - 0.0001537 * T * T);
    const double C = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(M) +
                     (0.019993 - 0.000101 * T) * std::sin(2 * M) + 0.000289 * std::sin(3 * M);
    const double Om = radians(125.04 - 1934.136 * T);
    return normalised(L0 + C - 0.00569 - 0.00478 * std::sin(Om));
}

// The moment (JDE) near `guess` at which the Sun's apparent longitude is `target`.
double solarTerm(double target, double guess)
{
    double jde = guess;
    for (int i = 0; i < 50; ++i) {
        double diff = normalised(target - solarLongitude(jde) + 180.0) - 180.0;
        jde += diff * 365.2422 / 360.0;
        if (std::fabs(diff) < 1e-9)
            break;
    }
    return jde;
}

// The Julian day number of the civil day in China that holds a moment (UT).
long chinaDay(double jdUniversal)
{
    return std::lround(std::floor(jdUniversal + 0.5 + chinaOffset(jdUniversal)));
}

// Minutes from the China midnight that starts the day holding the moment (UT).
double minutesAfterMidnight(double jdUniversal)
{
    const double x = jdUniversal + 0.5 + chinaOffset(jdUniversal);
    return (x - std::floor(x)) * 1440.0;
}

struct Civil {
    int year, month, day;
};

Civil civilFromDayNumber(long jdn)
{
    // Gregorian calendar from a Julian day number (Richards' algorithm).
    const long f = jdn + 1401 + (((4 * jdn + 274277) / 146097) * 3) / 4 - 38;
    const long e = 4 * f + 3;
    const long g = (e % 1461) / 4;
    const long h = 5 * g + 2;
    const int day = int((h % 153) / 5 + 1);
    const int month = int(((h / 153 + 2) % 12) + 1);
    const int year = int(e / 1461 - 4716 + (14 - month) / 12);
    return {year, month, day};
}

long dayNumberFromCivil(int y, int m, int d)
{
    const int a = (14 - m) / 12;
    const long yy = y + 4800 - a;
    const int mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

std::string hhmm(double minutes)
{
    const int m = int(std::lround(minutes)) % 1440;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", m / 60, m % 60);
    return text;
}

std::string isoDate(long jdn)
{
    const Civil c = civilFromDayNumber(jdn);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
    return text;
}

struct Lunation {
    double universal; // the new moon, UT
    long day;         // the China day it falls on: the month's first day
};

struct Calendar {
    std::vector<Lunation> months;        // every new moon over the range, in order
    std::map<long, double> principalDay; // China day of each principal term -> its moment (UT)

    Calendar(int firstYear, int lastYear)
    {
        const int kFirst = int(std::floor((firstYear - 2000) * 12.3685)) - 2;
        const int kLast = int(std::ceil((lastYear + 1 - 2000) * 12.3685)) + 2;
        for (int k = kFirst; k <= kLast; ++k) {
            const double ut = toUniversal(newMoon(k));
            months.push_back({ut, chinaDay(ut)});
        }
        // From the March of the year before, so that the January and February
        // terms of the first year are there too.
        for (int year = firstYear - 1; year <= lastYear + 1; ++year) {
            for (int n = 0; n < 12; ++n) {
                const double longitude = 30.0 * n;
                // The Sun reaches longitude 0 near 20 March; 30 degrees a month on.
                const double guess =
                    double(dayNumberFromCivil(year, 3, 20)) + longitude / 360.0 * 365.2422;
                const double ut = toUniversal(solarTerm(longitude, guess));
                principalDay[chinaDay(ut)] = ut;
            }
        }
    }

    double winterSolstice(int year) const
    {
        return toUniversal(solarTerm(270.0, double(dayNumberFromCivil(year, 12, 21))));
    }

    // Index of the month that holds a China day.
    std::size_t monthHolding(long day) const
    {
        std::size_t i = 0;
        while (i + 1 < months.size() && months[i + 1].day <= day)
            ++i;
        return i;
    }

    bool holdsPrincipalTerm(std::size_t i) const
    {
        const auto term = principalDay.lower_bound(months[i].day);
        return term != principalDay.end() && term->first < months[i + 1].day;
    }
};

struct NewYear {
    int year;
    std::size_t month; // index of the month that opens the year
    int leapAfter11;   // 0: no leap month in the sui; else 1..12 (month after the 11th)
    double solstice;   // previous winter solstice, UT
};

NewYear newYear(const Calendar &calendar, int year)
{
    const double solstice = calendar.winterSolstice(year - 1);
    const std::size_t eleventh = calendar.monthHolding(chinaDay(solstice));
    const std::size_t nextEleventh = calendar.monthHolding(chinaDay(calendar.winterSolstice(year)));
    int leap = 0;
    if (nextEleventh - eleventh == 13) {
        for (std::size_t j = 1; j <= 12; ++j) {
            if (!calendar.holdsPrincipalTerm(eleventh + j)) {
                leap = int(j);
                break;
            }
        }
    }
    const std::size_t first = eleventh + ((leap == 1 || leap == 2) ? 3 : 2);
    return {year, first, leap, solstice};
}

constexpr const char *Animals[] = {"Rat",   "Ox",   "Tiger",  "Rabbit",  "Dragon", "Snake",
                                   "Horse", "Goat", "Monkey", "Rooster", "Dog",    "Pig"};
constexpr const char *MonthNames[] = {"January",   "February", "March",    "April",
                                      "May",       "June",     "July",     "August",
                                      "September", "October",  "November", "December"};
constexpr const char *Elements[] = {"Wood", "Fire", "Earth", "Metal", "Water"};

// The sexagenary cycle: the year 4 (and so 1984) began a cycle with Wood Rat.
const char *animalOf(int year)
{
    return Animals[((year - 4) % 12 + 12) % 12];
}
const char *elementOf(int year)
{
    return Elements[((year - 4) % 10 + 10) % 10 / 2];
}

std::string row(long first, long last, int year)
{
    const Civil a = civilFromDayNumber(first), b = civilFromDayNumber(last);
    char text[120];
    std::snprintf(text, sizeof text, "    {{%d, %d, %d}, {%d, %d, %d}, Element::%s, Animal::%s},\n",
                  a.year, a.month, a.day, b.year, b.month, b.day, elementOf(year), animalOf(year));
    return text;
}

constexpr int FirstYear = 1900;
constexpr int LastYear = 2100;

void printHeader(const Calendar &calendar)
{
    std::vector<NewYear> years;
    for (int y = FirstYear - 1; y <= LastYear + 1; ++y)
        years.push_back(newYear(calendar, y));

    std::printf("%s", R"(#pragma once

// Generated by tools/chinese-new-year; do not edit by hand.

#include "vocabulary.h"

#include <QDate>

#include <array>
#include <compare>

namespace zodiquill {

// A calendar day without time of day, usable in compile-time tables.
struct CalendarDay {
    int year;
    int month;
    int day;

    constexpr auto operator<=>(const CalendarDay &) const = default;

    static CalendarDay fromDate(QDate date)
    {
        CalendarDay d{};
        date.getDate(&d.year, &d.month, &d.day);
        return d;
    }
    QDate toDate() const { return QDate(year, month, day); }
};

// One Chinese year: its first and last Gregorian day (both inclusive) and
// the element and animal of the year.
struct ChineseYear {
    CalendarDay startDate;
    CalendarDay endDate;
    Element element;
    Animal animal;
};

)");
    const long firstDay = dayNumberFromCivil(FirstYear, 1, 1);
    const NewYear &opening = years[1];
    const Civil openingDay = civilFromDayNumber(calendar.months[opening.month].day);
    std::printf("// The Chinese years that cover every day from 1 January %d to the last day\n"
                "// of the year that begins in %d, one row per year, without gap or overlap.\n"
                "// The lunar new year of %d fell on %d %s, so the table opens with the\n"
                "// last days of the %s %s year that began in %d.\n",
                FirstYear, LastYear, FirstYear, openingDay.day, MonthNames[openingDay.month - 1],
                elementOf(FirstYear - 1), animalOf(FirstYear - 1), FirstYear - 1);
    std::printf("// clang-format off\n");
    std::printf("inline constexpr std::array<ChineseYear, %d> ChineseYearTable{{\n",
                LastYear - FirstYear + 2);
    std::string rows;
    for (std::size_t i = 0; i + 1 < years.size(); ++i) {
        const long start = calendar.months[years[i].month].day;
        const long end = calendar.months[years[i + 1].month].day - 1;
        rows += row(i == 0 ? firstDay : start, end, years[i].year);
    }
    std::printf("%s}};\n// clang-format on\n\n} // namespace zodiquill\n", rows.c_str());
}

void printDetails(const Calendar &calendar)
{
    // The leap month is that of the solar year from the solstice shown ("after
    // 8": a leap eighth month). A leap eleventh or twelfth month comes before
    // the row's new year, so it lengthens the year before (2033 by 2034's).
    std::printf("year  new year    new moon (China)  solstice (China)  leap month  days\n");
    for (int y = FirstYear; y <= LastYear; ++y) {
        const NewYear ny = newYear(calendar, y);
        const NewYear next = newYear(calendar, y + 1);
        const Lunation &moon = calendar.months[ny.month];
        const long length = calendar.months[next.month].day - moon.day;
        std::string leap = "-";
        if (ny.leapAfter11 != 0) {
            const int after = (9 + ny.leapAfter11) % 12 + 1;
            leap = "after " + std::to_string(after);
        }
        const double nearest = std::fmin(minutesAfterMidnight(moon.universal),
                                         1440.0 - minutesAfterMidnight(moon.universal));
        std::printf("%d  %s  %s %s%s  %s %s  %-10s  %ld\n", y, isoDate(moon.day).c_str(),
                    isoDate(chinaDay(moon.universal)).c_str(),
                    hhmm(minutesAfterMidnight(moon.universal)).c_str(), nearest < 30 ? " !" : "  ",
                    isoDate(chinaDay(ny.solstice)).c_str(),
                    hhmm(minutesAfterMidnight(ny.solstice)).c_str(), leap.c_str(), length);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const Calendar calendar(FirstYear - 2, LastYear + 2);
    if (argc > 1 && std::strcmp(argv[1], "--details") == 0)
        printDetails(calendar);
    else
        printHeader(calendar);
    return 0;
}
