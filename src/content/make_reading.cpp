#include "make_reading.h"

#include "chinese_sign_description.h"
#include "star_sign_description.h"
#include "zodiac/chinese_sign.h"
#include "zodiac/star_sign.h"

namespace zodiquill {

std::optional<ChineseReading> chineseReading(QDate dateOfBirth)
{
    if (const std::optional<ChineseSign> sign = chineseSign(dateOfBirth))
        return describeChineseSign(*sign);
    return std::nullopt;
}

std::optional<StarReading> starReading(QDate dateOfBirth)
{
    if (const std::optional<StarSign> sign = starSign(dateOfBirth))
        return describeStarSign(*sign);
    return std::nullopt;
}

void takeReading(CurrentReading &reading, const BirthDetails &details, ReadingKind kind)
{
    reading.birthDetails = details;
    if (kind == ReadingKind::Chinese) {
        if (std::optional<ChineseReading> chinese = chineseReading(details.dateOfBirth))
            reading.chineseReading = std::move(*chinese);
    } else {
        if (std::optional<StarReading> star = starReading(details.dateOfBirth))
            reading.starReading = std::move(*star);
    }
}

CurrentReading bothReadings(const BirthDetails &details)
{
    CurrentReading reading;
    takeReading(reading, details, ReadingKind::Chinese);
    takeReading(reading, details, ReadingKind::Star);
    return reading;
}

} // namespace zodiquill
