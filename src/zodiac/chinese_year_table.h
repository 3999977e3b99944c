#pragma once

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
    CalendarDay StartDate;
    CalendarDay EndDate;
    QLatin1StringView Element;
    QLatin1StringView Animal;
};

// The Chinese years that cover every day the main screen can name, from
// 1 January 1936 to 31 December 2019, without gap or overlap. The lunar new
// year of 1936 fell on 24 January, so the table opens with the last days of
// the Wood Pig year that began in 1935.
// clang-format off
inline constexpr std::array<ChineseYear, 85> ChineseYearTable{{
    {{1936, 1, 1}, {1936, 1, 23}, "Wood"_L1, "Pig"_L1},
    {{1936, 1, 24}, {1937, 2, 10}, "Fire"_L1, "Rat"_L1},
    {{1937, 2, 11}, {1938, 1, 30}, "Fire"_L1, "Ox"_L1},
    {{1938, 1, 31}, {1939, 2, 18}, "Earth"_L1, "Tiger"_L1},
    {{1939, 2, 19}, {1940, 2, 7}, "Earth"_L1, "Rabbit"_L1},
    {{1940, 2, 8}, {1941, 1, 26}, "Metal"_L1, "Dragon"_L1},
    {{1941, 1, 27}, {1942, 2, 14}, "Metal"_L1, "Snake"_L1},
    {{1942, 2, 15}, {1943, 2, 4}, "Water"_L1, "Horse"_L1},
    {{1943, 2, 5}, {1944, 1, 24}, "Water"_L1, "Goat"_L1},
    {{1944, 1, 25}, {1945, 2, 12}, "Wood"_L1, "Monkey"_L1},
    {{1945, 2, 13}, {1946, 2, 1}, "Wood"_L1, "Rooster"_L1},
    {{1946, 2, 2}, {1947, 1, 21}, "Fire"_L1, "Dog"_L1},
    {{1947, 1, 22}, {1948, 2, 9}, "Fire"_L1, "Pig"_L1},
    {{1948, 2, 10}, {1949, 1, 28}, "Earth"_L1, "Rat"_L1},
    {{1949, 1, 29}, {1950, 2, 16}, "Earth"_L1, "Ox"_L1},
    {{1950, 2, 17}, {1951, 2, 5}, "Metal"_L1, "Tiger"_L1},
    {{1951, 2, 6}, {1952, 1, 26}, "Metal"_L1, "Rabbit"_L1},
    {{1952, 1, 27}, {1953, 2, 13}, "Water"_L1, "Dragon"_L1},
    {{1953, 2, 14}, {1954, 2, 2}, "Water"_L1, "Snake"_L1},
    {{1954, 2, 3}, {1955, 1, 23}, "Wood"_L1, "Horse"_L1},
    {{1955, 1, 24}, {1956, 2, 11}, "Wood"_L1, "Goat"_L1},
    {{1956, 2, 12}, {1957, 1, 30}, "Fire"_L1, "Monkey"_L1},
    {{1957, 1, 31}, {1958, 2, 17}, "Fire"_L1, "Rooster"_L1},
    {{1958, 2, 18}, {1959, 2, 7}, "Earth"_L1, "Dog"_L1},
    {{1959, 2, 8}, {1960, 1, 27}, "Earth"_L1, "Pig"_L1},
    {{1960, 1, 28}, {1961, 2, 14}, "Metal"_L1, "Rat"_L1},
    {{1961, 2, 15}, {1962, 2, 4}, "Metal"_L1, "Ox"_L1},
    {{1962, 2, 5}, {1963, 1, 24}, "Water"_L1, "Tiger"_L1},
    {{1963, 1, 25}, {1964, 2, 12}, "Water"_L1, "Rabbit"_L1},
    {{1964, 2, 13}, {1965, 2, 1}, "Wood"_L1, "Dragon"_L1},
    {{1965, 2, 2}, {1966, 1, 20}, "Wood"_L1, "Snake"_L1},
    {{1966, 1, 21}, {1967, 2, 8}, "Fire"_L1, "Horse"_L1},
    {{1967, 2, 9}, {1968, 1, 29}, "Fire"_L1, "Goat"_L1},
    {{1968, 1, 30}, {1969, 2, 16}, "Earth"_L1, "Monkey"_L1},
    {{1969, 2, 17}, {1970, 2, 5}, "Earth"_L1, "Rooster"_L1},
    {{1970, 2, 6}, {1971, 1, 26}, "Metal"_L1, "Dog"_L1},
    {{1971, 1, 27}, {1972, 2, 14}, "Metal"_L1, "Pig"_L1},
    {{1972, 2, 15}, {1973, 2, 2}, "Water"_L1, "Rat"_L1},
    {{1973, 2, 3}, {1974, 1, 22}, "Water"_L1, "Ox"_L1},
    {{1974, 1, 23}, {1975, 2, 10}, "Wood"_L1, "Tiger"_L1},
    {{1975, 2, 11}, {1976, 1, 30}, "Wood"_L1, "Rabbit"_L1},
    {{1976, 1, 31}, {1977, 2, 17}, "Fire"_L1, "Dragon"_L1},
    {{1977, 2, 18}, {1978, 2, 6}, "Fire"_L1, "Snake"_L1},
    {{1978, 2, 7}, {1979, 1, 27}, "Earth"_L1, "Horse"_L1},
    {{1979, 1, 28}, {1980, 2, 15}, "Earth"_L1, "Goat"_L1},
    {{1980, 2, 16}, {1981, 2, 4}, "Metal"_L1, "Monkey"_L1},
    {{1981, 2, 5}, {1982, 1, 24}, "Metal"_L1, "Rooster"_L1},
    {{1982, 1, 25}, {1983, 2, 12}, "Water"_L1, "Dog"_L1},
    {{1983, 2, 13}, {1984, 2, 1}, "Water"_L1, "Pig"_L1},
    {{1984, 2, 2}, {1985, 2, 19}, "Wood"_L1, "Rat"_L1},
    {{1985, 2, 20}, {1986, 2, 8}, "Wood"_L1, "Ox"_L1},
    {{1986, 2, 9}, {1987, 1, 28}, "Fire"_L1, "Tiger"_L1},
    {{1987, 1, 29}, {1988, 2, 16}, "Fire"_L1, "Rabbit"_L1},
    {{1988, 2, 17}, {1989, 2, 5}, "Earth"_L1, "Dragon"_L1},
    {{1989, 2, 6}, {1990, 1, 26}, "Earth"_L1, "Snake"_L1},
    {{1990, 1, 27}, {1991, 2, 14}, "Metal"_L1, "Horse"_L1},
    {{1991, 2, 15}, {1992, 2, 3}, "Metal"_L1, "Goat"_L1},
    {{1992, 2, 4}, {1993, 1, 22}, "Water"_L1, "Monkey"_L1},
    {{1993, 1, 23}, {1994, 2, 9}, "Water"_L1, "Rooster"_L1},
    {{1994, 2, 10}, {1995, 1, 30}, "Wood"_L1, "Dog"_L1},
    {{1995, 1, 31}, {1996, 2, 18}, "Wood"_L1, "Pig"_L1},
    {{1996, 2, 19}, {1997, 2, 6}, "Fire"_L1, "Rat"_L1},
    {{1997, 2, 7}, {1998, 1, 27}, "Fire"_L1, "Ox"_L1},
    {{1998, 1, 28}, {1999, 2, 15}, "Earth"_L1, "Tiger"_L1},
    {{1999, 2, 16}, {2000, 2, 4}, "Earth"_L1, "Rabbit"_L1},
    {{2000, 2, 5}, {2001, 1, 23}, "Metal"_L1, "Dragon"_L1},
    {{2001, 1, 24}, {2002, 2, 11}, "Metal"_L1, "Snake"_L1},
    {{2002, 2, 12}, {2003, 1, 31}, "Water"_L1, "Horse"_L1},
    {{2003, 2, 1}, {2004, 1, 21}, "Water"_L1, "Goat"_L1},
    {{2004, 1, 22}, {2005, 2, 8}, "Wood"_L1, "Monkey"_L1},
    {{2005, 2, 9}, {2006, 1, 28}, "Wood"_L1, "Rooster"_L1},
    {{2006, 1, 29}, {2007, 2, 17}, "Fire"_L1, "Dog"_L1},
    {{2007, 2, 18}, {2008, 2, 6}, "Fire"_L1, "Pig"_L1},
    {{2008, 2, 7}, {2009, 1, 25}, "Earth"_L1, "Rat"_L1},
    {{2009, 1, 26}, {2010, 2, 13}, "Earth"_L1, "Ox"_L1},
    {{2010, 2, 14}, {2011, 2, 2}, "Metal"_L1, "Tiger"_L1},
    {{2011, 2, 3}, {2012, 1, 22}, "Metal"_L1, "Rabbit"_L1},
    {{2012, 1, 23}, {2013, 2, 9}, "Water"_L1, "Dragon"_L1},
    {{2013, 2, 10}, {2014, 1, 30}, "Water"_L1, "Snake"_L1},
    {{2014, 1, 31}, {2015, 2, 18}, "Wood"_L1, "Horse"_L1},
    {{2015, 2, 19}, {2016, 2, 7}, "Wood"_L1, "Goat"_L1},
    {{2016, 2, 8}, {2017, 1, 27}, "Fire"_L1, "Monkey"_L1},
    {{2017, 1, 28}, {2018, 2, 15}, "Fire"_L1, "Rooster"_L1},
    {{2018, 2, 16}, {2019, 2, 4}, "Earth"_L1, "Dog"_L1},
    {{2019, 2, 5}, {2020, 1, 24}, "Earth"_L1, "Pig"_L1},
}};
// clang-format on

} // namespace zodiquill
