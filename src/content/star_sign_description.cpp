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
        return recordText(r.Sign) == nameOf(sign);
    });
    if (record == signs.end())
        return reading;
    reading.element = recordText(record->Element);
    reading.rulingPlanet = recordText(record->RulingPlanet);
    reading.positiveTraits =
        joinedParagraph(record->PositiveTraits, record->PositiveTraitsContinued);
    reading.negativeTraits = recordText(record->NegativeTraits);
    reading.luckyNumber = recordText(record->LuckyNumber);
    reading.luckyColor = recordText(record->LuckyColor);
    reading.luckyDay = recordText(record->LuckyDay);
    reading.compatibility = recordText(record->Compatibility);
    reading.famousPersons = famousPersonNames(record->FamousPersons);
    reading.birthStone = recordText(record->BirthStone);
    reading.quality = recordText(record->Quality);
    return reading;
}

} // namespace zodiquill
