#include "star_sign_description.h"

#include "record_text.h"
#include "star_sign_records.h"

#include <algorithm>

namespace zodiquill {

StarReading describeStarSign(StarSign sign)
{
    StarReading reading;
    reading.sign = sign;

    // The records name the sign they describe; it is found by that name.
    const auto &signs = starSignRecords();
    const auto record = std::find_if(signs.begin(), signs.end(), [&](const auto &r) {
        return recordText(r.sign) == nameOf(sign);
    });
    if (record == signs.end())
        return reading;
    reading.element = recordText(record->element);
    reading.rulingPlanet = recordText(record->rulingPlanet);
    reading.positiveTraits =
        joinedParagraph(record->positiveTraits, record->positiveTraitsContinued);
    reading.negativeTraits = recordText(record->negativeTraits);
    reading.luckyNumber = recordText(record->luckyNumber);
    reading.luckyColor = recordText(record->luckyColor);
    reading.luckyDay = recordText(record->luckyDay);
    reading.compatibility = recordText(record->compatibility);
    reading.famousPersons = famousPersonNames(record->famousPersons);
    reading.birthStone = recordText(record->birthStone);
    reading.quality = recordText(record->quality);
    return reading;
}

} // namespace zodiquill
