#include "fill_reading.h"

#include "chinese_sign_description.h"
#include "star_sign_description.h"
#include "zodiac/chinese_sign.h"
#include "zodiac/star_sign.h"

namespace zodiquill {

void fillChineseReading(QDate dateOfBirth, ChineseReading &reading)
{
    findChineseSign(dateOfBirth, reading);
    describeChineseSign(reading.element, reading.animal, reading);
}

void fillStarReading(const QString &day, const QString &month, StarReading &reading)
{
    findStarSign(day, month, reading);
    describeStarSign(reading.sign, reading);
}

} // namespace zodiquill
