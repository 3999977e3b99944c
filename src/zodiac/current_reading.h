#pragma once

#include <QDate>
#include <QString>

namespace zodiquill {

// The person's details as the main screen took them at the last accepted Proceed.
struct BirthDetails {
    QString Name;  // trimmed; may be empty
    QString Sex;   // "Male" or "Female"
    QString Day;   // "1" to "31"
    QString Month; // a month name
    QString Year;  // "1900" to "2100"
    QDate DateOfBirth;
};

struct ChineseReading {
    QString Animal;
    QString Element;
    QString ElementText;
    QString RulingPlanet;
    QString PositiveTraits;
    QString NegativeTraits;
    QString LuckyColor;
    QString MostCompSign;
    QString LeastCompSign;
    QString FamousPersons;
    QString GemStone;
    QString Energy;
    QString LuckySeason;
    QString LuckyMonth;
};

struct StarReading {
    QString Sign;
    QString Element;
    QString RulingPlanet;
    QString PositiveTraits;
    QString NegativeTraits;
    QString LuckyNumber;
    QString LuckyColor;
    QString LuckyDay;
    QString Compatibility;
    QString FamousPersons;
    QString BirthStone;
    QString Quality;
};

// The last reading of this run. Proceed writes it field by field and never
// clears it: a Chinese reading leaves the star-sign part as it was and the
// other way round. Empty at start.
struct CurrentReading {
    BirthDetails birthDetails;
    ChineseReading chineseReading;
    StarReading starReading;
};

} // namespace zodiquill
