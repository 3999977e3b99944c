#include "fill_reading.h"

#include "chinese_sign_description.h"
#include "star_sign_description.h"
#include "zodiac/chinese_sign.h"
#include "zodiac/star_sign.h"

namespace zodiquill {

void FillChineseReading(QDate dateOfBirth, ChineseReading &reading)
{
    FindChineseSign(dateOfBirth, reading);
    ChineseSignDescription(reading.Element, reading.Animal, reading);
}

void FillStarReading(const QString &day, const QString &month, StarReading &reading)
{
    FindStarSign(day, month, reading);
    StarSignDescription(reading.Sign, reading);
}

} // namespace zodiquill
