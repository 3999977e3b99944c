#include "chinese_sign_description.h"

#include "chinese_animal_records.h"
#include "record_text.h"

#include <algorithm>

namespace zodiquill {

// element and animal are taken by value: callers pass the reading's own
// Element and Animal fields, which this function overwrites.
void describeChineseSign(QString element, QString animal, ChineseReading &reading)
{
    const auto &animals = chineseAnimalRecords();
    const auto record = std::find_if(animals.begin(), animals.end(),
                                     [&](const auto &r) { return recordText(r.Animal) == animal; });
    if (record != animals.end()) {
        reading.animal = animal;
        reading.element = element;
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
        return recordText(p.element) == element;
    });
    if (paragraph != elements.end())
        reading.elementText = recordText(paragraph->text);
}

} // namespace zodiquill
