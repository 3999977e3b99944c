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
        reading.rulingPlanet = recordText(record->rulingPlanet);
        reading.positiveTraits =
            joinedParagraph(record->positiveTraits, record->positiveTraitsContinued);
        reading.negativeTraits = recordText(record->negativeTraits);
        reading.mostCompatibleSign = recordText(record->mostCompatibleSign);
        reading.leastCompatibleSign = recordText(record->leastCompatibleSign);
        reading.luckyColor = recordText(record->luckyColor);
        reading.gemStone = recordText(record->gemStone);
        reading.energy = recordText(record->energy);
        reading.luckySeason = recordText(record->luckySeason);
        reading.luckyMonth = recordText(record->luckyMonth);
        reading.famousPersons = famousPersonNames(record->famousPersons);
    }

    const auto &elements = elementParagraphs();
    const auto paragraph = std::find_if(elements.begin(), elements.end(), [&](const auto &p) {
        return recordText(p.element) == nameOf(sign.element);
    });
    if (paragraph != elements.end())
        reading.elementText = recordText(paragraph->text);
    return reading;
}

} // namespace zodiquill
