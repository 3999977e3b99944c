#pragma once

#include "records/recorded_birth_details.h"
#include "records/saved_record.h"
#include "zodiac/reading_kind.h"

#include <QString>

#include <optional>

namespace zodiquill {

// The kind of reading a record path opens, by its last three characters,
// compared exactly: "chi" or "str".
std::optional<ReadingKind> recordKind(const QString &path);

// A saved record: the kind its name gives, its texts as the file holds them,
// and what they say of the person.
struct SavedRecord {
    ReadingKind kind = ReadingKind::Chinese;
    SavedRecordTexts texts;
    RecordedBirthDetails details;
};

// The record at a path, or why it cannot be opened, in words for the user.
struct OpenedRecord {
    std::optional<SavedRecord> record;
    QString refusal;
};

// Only the name is checked before reading: a file that cannot be read, or is
// no regular file, opens as five empty texts, and so does a line over the
// limit with every line after it (readSavedRecord).
OpenedRecord openSavedRecord(const QString &path);

} // namespace zodiquill
