// Any text through the character shift of saved records and of the stored
// reminder date: what can be stored comes back as it was, nothing grows, no
// stored line holds a line end, and a refused character is described in
// words or quoted, never raw when it is invisible.

#include "fuzz_check.h"
#include "records/character_description.h"
#include "records/text_shift.h"

#include <QChar>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace zodiquill;

namespace {

bool invisible(char32_t c)
{
    if (c >= 0xD800 && c <= 0xDFFF)
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

qsizetype codePointCount(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes as UTF-16 (unpaired surrogates included), and as they are.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size_t(text.size()) * sizeof(QChar));
    const QByteArrayView raw(data, qsizetype(size));

    const QString nfc = text.normalized(QString::NormalizationForm_C);
    // Normalisation grows a text by at most three times; the shift never.
    FUZZ_CHECK(nfc.size() <= 3 * text.size());
    const QByteArray bytes = encodeToBytes(text);
    FUZZ_CHECK(bytes.size() <= codePointCount(nfc));
    const QString encoded = encodeText(text);
    FUZZ_CHECK(encoded == QString::fromLatin1(bytes));

    if (const std::optional<char32_t> refused = firstUnstorableCharacter(text)) {
        const QString words = describeCharacter(*refused);
        FUZZ_CHECK(!words.isEmpty());
        FUZZ_CHECK(!words.contains(QStringLiteral("U+")));
        for (const char32_t c : words.toUcs4())
            FUZZ_CHECK(!invisible(c));
    } else {
        // A storable text is one byte per character, holds no line end once
        // shifted, and comes back exactly.
        FUZZ_CHECK(bytes.size() == codePointCount(nfc));
        FUZZ_CHECK(!bytes.contains('\r') && !bytes.contains('\n'));
        FUZZ_CHECK(decodeFromBytes(bytes) == nfc);
        FUZZ_CHECK(decodeText(encoded) == nfc);
    }

    // Decoding any text or bytes never makes them longer, and what it gives
    // is shifted back to the very input, less what the shift never writes.
    const QString decoded = decodeText(text);
    FUZZ_CHECK(decoded.size() <= text.size());
    QString carried;
    for (const QChar c : text) {
        if (c.unicode() >= TextShift && c.unicode() <= 0xFF)
            carried.append(c);
    }
    FUZZ_CHECK(encodeText(decoded) == carried);

    const QString decodedBytes = decodeFromBytes(raw);
    FUZZ_CHECK(decodedBytes.size() <= raw.size());
    QByteArray carriedBytes;
    for (const char b : raw) {
        if (std::uint8_t(b) >= TextShift)
            carriedBytes.append(b);
    }
    FUZZ_CHECK(encodeToBytes(decodedBytes) == carriedBytes);
    return 0;
}
