#include "star_sign_description.h"

#include "record_text.h"
#include "star_sign_records.h"

#include <algorithm>

namespace zodiquill {

void StarSignDescription(const QString &sign, StarReading &reading)
{
    const auto &signs = starSignRecords();
    const auto record = std::find_if(signs.begin(), signs.end(),
                                     [&](const auto &r) { return recordText(r.Sign) == sign; });
    if (record == signs.end())
        return;
    reading.Element = recordText(record->Element);
    reading.RulingPlanet = recordText(record->RulingPlanet);
    reading.PositiveTraits =
        joinedParagraph(record->PositiveTraits, record->PositiveTraitsContinued);
    reading.NegativeTraits = recordText(record->NegativeTraits);
    reading.LuckyNumber = recordText(record->LuckyNumber);
    reading.LuckyColor = recordText(record->LuckyColor);
    reading.LuckyDay = recordText(record->LuckyDay);
    reading.Compatibility = recordText(record->Compatibility);
    reading.FamousPersons = famousPersonNames(record->FamousPersons);
    reading.BirthStone = recordText(record->BirthStone);
    reading.Quality = recordText(record->Quality);
}

} // namespace zodiquill
