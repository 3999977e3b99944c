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
        return recordText(r.Animal) == nameOf(sign.animal);
    });
    if (record != animals.end()) {
        reading.rulingPlanet = recordText(record->RulingPlanet);
        reading.positiveTraits =
            joinedParagraph(record->PositiveTraits, record->PositiveTraitsContinued);
        reading.negativeTraits = recordText(record->NegativeTraits);
        reading.mostCompatibleSign = recordText(record->MostCompSign);
        reading.leastCompatibleSign = recordText(record->LeastCompSign);
        reading.luckyColor = recordText(record->LuckyColor);
        reading.gemStone = recordText(record->GemStone);
        reading.energy = recordText(record->Energy);
        reading.luckySeason = recordText(record->LuckySeason);
        reading.luckyMonth = recordText(record->LuckyMonth);
        reading.famousPersons = famousPersonNames(record->FamousPersons);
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
