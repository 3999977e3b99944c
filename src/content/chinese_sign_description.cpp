#include "chinese_sign_description.h"

#include "chinese_animal_records.h"
#include "record_text.h"

#include <algorithm>

namespace zodiquill {

// element and animal are taken by value: callers pass the reading's own
// Element and Animal fields, which this function overwrites.
void ChineseSignDescription(QString element, QString animal, ChineseReading &reading)
{
    const auto &animals = chineseAnimalRecords();
    const auto record = std::find_if(animals.begin(), animals.end(),
                                     [&](const auto &r) { return recordText(r.Animal) == animal; });
    if (record != animals.end()) {
        reading.Animal = animal;
        reading.Element = element;
        reading.RulingPlanet = recordText(record->RulingPlanet);
        reading.PositiveTraits =
            joinedParagraph(record->PositiveTraits, record->PositiveTraitsContinued);
        reading.NegativeTraits = recordText(record->NegativeTraits);
        reading.MostCompSign = recordText(record->MostCompSign);
        reading.LeastCompSign = recordText(record->LeastCompSign);
        reading.LuckyColor = recordText(record->LuckyColor);
        reading.GemStone = recordText(record->GemStone);
        reading.Energy = recordText(record->Energy);
        reading.LuckySeason = recordText(record->LuckySeason);
        reading.LuckyMonth = recordText(record->LuckyMonth);
        reading.FamousPersons = famousPersonNames(record->FamousPersons);
    }

    const auto &elements = elementParagraphs();
    const auto paragraph = std::find_if(elements.begin(), elements.end(), [&](const auto &p) {
        return recordText(p.Element) == element;
    });
    if (paragraph != elements.end())
        reading.ElementText = recordText(paragraph->Text);
}

} // namespace zodiquill
