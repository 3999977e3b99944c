#pragma once

#include <QDate>
#include <QString>

namespace zodiquill {

// The person's details as the main screen took them at the last accepted Proceed.
struct BirthDetails {
    QString name;  // trimmed; may be empty
    QString sex;   // "Male" or "Female"
    QString day;   // "1" to "31"
    QString month; // a month name
    QString year;  // "1900" to "2100"
    QDate dateOfBirth;
};

struct ChineseReading {
    QString animal;
    QString element;
    QString elementText;
    QString rulingPlanet;
    QString positiveTraits;
    QString negativeTraits;
    QString luckyColor;
    QString mostCompatibleSign;
    QString leastCompatibleSign;
    QString famousPersons;
    QString gemStone;
    QString energy;
    QString luckySeason;
    QString luckyMonth;
};

struct StarReading {
    QString sign;
    QString element;
    QString rulingPlanet;
    QString positiveTraits;
    QString negativeTraits;
    QString luckyNumber;
    QString luckyColor;
    QString luckyDay;
    QString compatibility;
    QString famousPersons;
    QString birthStone;
    QString quality;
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
