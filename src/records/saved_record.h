#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace zodiquill {

// The five texts of a saved record, decoded, in file order.
struct SavedRecordTexts {
    QString name, sex, day, month, year;

    friend bool operator==(const SavedRecordTexts &, const SavedRecordTexts &) = default;
};

struct SaveResult {
    enum class Status {
        Saved,
        UnstorableCharacter, // refused before writing: nothing was written
        WriteFailed,         // the file could not be written; an existing one is untouched
    };

    Status status = Status::Saved;
    QString error;          // why the record was not saved, in words for the user
    char32_t character = 0; // the refused character, with UnstorableCharacter

    bool ok() const { return status == Status::Saved; }
};

// The longest line readSavedRecord takes, in bytes without its CR LF.
inline constexpr qsizetype SavedRecordLineLimit = 64 * 1024;

// The bytes of a record of the five birth-detail texts, each encoded and
// ended by CR LF, into content; or the refusal, with content empty, when a
// text holds a character that cannot be stored.
SaveResult encodeSavedRecord(const SavedRecordTexts &texts, QByteArray &content);

// Writes the five birth-detail texts, each encoded and ended by CR LF. A text
// holding a character that cannot be stored refuses the whole save. The new
// content replaces an existing file only once it is completely written,
// except for a writable file in a folder the user cannot write to, which is
// written over in place: its space reserved first, and its old bytes put
// back if the write fails. A failure's error names the file.
SaveResult writeSavedRecord(const QString &path, const SavedRecordTexts &texts);

// Reads at most five lines of at most SavedRecordLineLimit bytes each from a
// device open for reading; a line ends at CR LF, the last may end at the end
// of the device. Lines that are missing give empty texts; so do an over-long
// line and every line after it, and all five when the device fails.
SavedRecordTexts readSavedRecord(QIODevice &device);

} // namespace zodiquill
