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
    // The texts as the reader's language shows them (the records' own context).
    const auto shown = [](std::string_view text) {
        return shownText("StarSign", text);
    };
    reading.element = shown(record->element);
    reading.rulingPlanet = shown(record->rulingPlanet);
    reading.positiveTraits =
        joinedParagraph(shown(record->positiveTraits), shown(record->positiveTraitsContinued));
    reading.negativeTraits = shown(record->negativeTraits);
    reading.luckyNumber = shown(record->luckyNumber);
    reading.luckyColor = shown(record->luckyColor);
    reading.luckyDay = shown(record->luckyDay);
    reading.compatibility = shown(record->compatibility);
    reading.famousPersons = famousPersonNames(record->famousPersons);
    reading.birthStone = shown(record->birthStone);
    reading.quality = shown(record->quality);
    return reading;
}

} // namespace zodiquill
