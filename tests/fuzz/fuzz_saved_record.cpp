// Reads any bytes as a saved record through the reader that openSavedRecord
// runs on the open file, with its real line limit and block size, and checks
// the result against a plain model of the format. The texts read are then
// encoded as writeSavedRecord writes them and read again: a record written
// is read back equal, in exactly five lines, or the save is refused with
// nothing to write. In memory, so that a campaign makes millions of runs;
// the file handling around it has tests of its own.

#include "fuzz_check.h"
#include "records/saved_record.h"
#include "records/text_shift.h"

#include <QBuffer>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

using namespace zodiquill;

namespace {

// Lets a short input stand for one long line: an input that starts with
// the byte 0 and then n, b and p is the rest of the input with byte b
// repeated (n + 1) * 257 times inserted at offset p (or at its end). The
// runs reach from 257 bytes to beyond the line limit; one per input keeps
// every run cheap. Any other input stands for itself.
QByteArray expand(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (size < 4 || data[0] != 0)
        return bytes;
    QByteArray rest = bytes.sliced(4);
    const qsizetype at = qMin<qsizetype>(data[3], rest.size());
    return rest.insert(at, QByteArray((data[1] + 1) * 257, char(data[2])));
}

// The format as a reader should see it: up to five lines ending at CR LF,
// the last also at the end of the file; an over-long line ends the reading.
std::array<QString, 5> model(const QByteArray &bytes)
{
    std::array<QString, 5> texts;
    qsizetype from = 0;
    for (QString &text : texts) {
        if (from >= bytes.size())
            break;
        qsizetype end = bytes.indexOf("\r\n", from);
        const qsizetype next = end < 0 ? bytes.size() : end + 2;
        if (end < 0)
            end = bytes.size();
        if (end - from > SavedRecordLineLimit)
            break;
        text = decodeFromBytes(QByteArrayView(bytes).sliced(from, end - from));
        from = next;
    }
    return texts;
}

SavedRecordTexts readRecord(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    FUZZ_CHECK(buffer.open(QIODevice::ReadOnly));
    return readSavedRecord(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = expand(data, size);
    const SavedRecordTexts read = readRecord(bytes);
    const std::array<QString, 5> expected = model(bytes);
    const std::array<const QString *, 5> texts{&read.name, &read.sex, &read.day, &read.month,
                                               &read.year};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        FUZZ_CHECK(*texts[i] == expected[i]);
        FUZZ_CHECK(texts[i]->size() <= SavedRecordLineLimit);
    }

    // Save what was read and read it again.
    QByteArray written("left over");
    const SaveResult saved = encodeSavedRecord(read, written);
    if (!saved.ok()) {
        // Refused for a character that is in the texts and cannot be stored.
        FUZZ_CHECK(saved.status == SaveResult::Status::UnstorableCharacter);
        FUZZ_CHECK(firstUnstorableCharacter(QString::fromUcs4(&saved.character, 1)));
        FUZZ_CHECK(std::any_of(texts.begin(), texts.end(), [&saved](const QString *text) {
            return text->contains(QString::fromUcs4(&saved.character, 1));
        }));
        FUZZ_CHECK(written.isEmpty());
        return 0;
    }
    // Decoded texts are Windows-1252 characters: one byte each when stored.
    qsizetype textSize = 0;
    for (const QString *text : texts)
        textSize += text->size();
    FUZZ_CHECK(written.size() == textSize + 10);
    FUZZ_CHECK(written.count("\r\n") == 5);
    FUZZ_CHECK(written.endsWith("\r\n"));
    FUZZ_CHECK(readRecord(written) == read);
    return 0;
}
