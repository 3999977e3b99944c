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
    reading.element = shownText("StarSign", record->element);
    reading.rulingPlanet = shownText("StarSign", record->rulingPlanet);
    reading.positiveTraits =
        joinedParagraph(shownText("StarSign", record->positiveTraits),
                        shownText("StarSign", record->positiveTraitsContinued));
    reading.negativeTraits = shownText("StarSign", record->negativeTraits);
    reading.luckyNumber = shownText("StarSign", record->luckyNumber);
    reading.luckyColor = shownText("StarSign", record->luckyColor);
    reading.luckyDay = shownText("StarSign", record->luckyDay);
    reading.compatibility = shownText("StarSign", record->compatibility);
    reading.famousPersons = famousPersonNames(record->famousPersons);
    reading.birthStone = shownText("StarSign", record->birthStone);
    reading.quality = shownText("StarSign", record->quality);
    return reading;
}

} // namespace zodiquill
