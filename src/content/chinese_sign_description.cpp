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
    if (record != animals.end()) {
        reading.rulingPlanet = shownText("ChineseAnimal", record->rulingPlanet);
        reading.positiveTraits =
            joinedParagraph(shownText("ChineseAnimal", record->positiveTraits),
                            shownText("ChineseAnimal", record->positiveTraitsContinued));
        reading.negativeTraits = shownText("ChineseAnimal", record->negativeTraits);
        reading.mostCompatibleSign = shownText("ChineseAnimal", record->mostCompatibleSign);
        reading.leastCompatibleSign = shownText("ChineseAnimal", record->leastCompatibleSign);
        reading.luckyColor = shownText("ChineseAnimal", record->luckyColor);
        reading.gemStone = shownText("ChineseAnimal", record->gemStone);
        reading.energy = shownText("ChineseAnimal", record->energy);
        reading.luckySeason = shownText("ChineseAnimal", record->luckySeason);
        reading.luckyMonth = shownText("ChineseAnimal", record->luckyMonth);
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
