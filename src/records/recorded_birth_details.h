#pragma once

#include "records/saved_record.h"
#include "zodiac/current_reading.h"

#include <optional>

namespace zodiquill {

// The texts a record stores for the details: the name, "Male" or "Female",
// and the date as the main screen's lists write it.
SavedRecordTexts recordTexts(const BirthDetails &details);

// What a record's texts say of a person, read the way the main screen's
// lists take them: a part of the date counts only when its text is exactly
// one of its list's entries ("7", "March", "1990"); any other text, a year
// outside the list included, is none, and the list keeps what it showed. A
// day its month does not have (30 February) stays as written, for the
// date check to refuse. The sex is Male only for exactly "Male": "male" or
// an empty text is Female.
struct RecordedBirthDetails {
    QString name;
    Sex sex = Sex::Female;
    std::optional<int> day;   // 1 to 31
    std::optional<int> month; // 1 to 12
    std::optional<int> year;  // FirstBirthYear to LastBirthYear

    friend bool operator==(const RecordedBirthDetails &, const RecordedBirthDetails &) = default;
};

RecordedBirthDetails readBirthDetails(const SavedRecordTexts &texts);

// The details, when the record names a whole date that exists; the name as
// Proceed takes it, trimmed. None when a part is missing or the day is not
// in its month.
std::optional<BirthDetails> completeBirthDetails(const RecordedBirthDetails &recorded);

} // namespace zodiquill
