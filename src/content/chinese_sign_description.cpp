#include "chinese_sign_description.h"

#include "chinese_animal_records.h"
#include "record_text.h"

#include <algorithm>

namespace zodiquill {

ChineseReading describeChineseSign(ChineseSign sign)
{
    ChineseReading reading;
    reading.animal = sign.animal;
    reading.element = sign.element;

    // The records name what they describe; each is found by that name.
    const auto &animals = chineseAnimalRecords();
    const auto record = std::find_if(animals.begin(), animals.end(), [&](const auto &r) {
        return recordText(r.animal) == nameOf(sign.animal);
    });
    // The texts as the reader's language shows them (the records' own context).
    const auto shown = [](std::string_view text) {
        return shownText("ChineseAnimal", text);
    };
    if (record != animals.end()) {
        reading.rulingPlanet = shown(record->rulingPlanet);
        reading.positiveTraits =
            joinedParagraph(shown(record->positiveTraits), shown(record->positiveTraitsContinued));
        reading.negativeTraits = shown(record->negativeTraits);
        reading.mostCompatibleSign = shown(record->mostCompatibleSign);
        reading.leastCompatibleSign = shown(record->leastCompatibleSign);
        reading.luckyColor = shown(record->luckyColor);
        reading.gemStone = shown(record->gemStone);
        reading.energy = shown(record->energy);
        reading.luckySeason = shown(record->luckySeason);
        reading.luckyMonth = shown(record->luckyMonth);
        reading.famousPersons = famousPersonNames(record->famousPersons);
    }

    const auto &elements = elementParagraphs();
    const auto paragraph = std::find_if(elements.begin(), elements.end(), [&](const auto &p) {
        return recordText(p.element) == nameOf(sign.element);
    });
    if (paragraph != elements.end())
        reading.elementText = shownText("ChineseElement", paragraph->text);
    return reading;
}

} // namespace zodiquill
