#pragma once

#include "vocabulary.h"

#include <QDate>
#include <QString>

#include <optional>

namespace zodiquill {

// The years a date of birth may have: the main screen lists them, and the
// Chinese year table covers every day of them.
inline constexpr int FirstBirthYear = 1900;
inline constexpr int LastBirthYear = 2100;

// The person's details as the main screen took them at the last accepted Proceed.
struct BirthDetails {
    QString name; // trimmed; may be empty
    // Female unless the person is known to be male: a sex that was never
    // given, or is unreadable, has always been titled as a woman's.
    Sex sex = Sex::Female;
    QDate dateOfBirth; // invalid before the first reading
};

// The animal and element say which records the texts come from; the texts
// are the records' own, as they are shown.
struct ChineseReading {
    std::optional<Animal> animal; // none before the first Chinese reading
    std::optional<Element> element;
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
    std::optional<StarSign> sign; // none before the first star-sign reading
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

// The last reading of this run. Proceed writes the birth details and the
// reading of the chosen kind and never clears the other: a Chinese reading
// leaves the star-sign part as it was and the other way round. Empty at start.
struct CurrentReading {
    BirthDetails birthDetails;
    ChineseReading chineseReading;
    StarReading starReading;
};

// The name of what is optional in a reading, or an empty text where there is none.
template <typename T> QString nameOrEmpty(const std::optional<T> &value)
{
    return value ? QString(nameOf(*value)) : QString();
}

} // namespace zodiquill
