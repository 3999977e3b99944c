#include "text_shift.h"

#include <array>

namespace zodiquill {

using namespace Qt::StringLiterals;

namespace {

using CodeTable = std::array<char16_t, 256>;

// The character of every Windows-1252 code: Latin-1 except for 0x80 to 0x9F.
// The five codes the set leaves undefined stand for the C1 controls of the
// same value, as Qt's converter has them. Written out rather than taken from
// that converter, which would load ICU into every start-up for 32 values.
constexpr CodeTable makeWindows1252()
{
    constexpr char16_t c1[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
    };
    CodeTable table{};
    for (int code = 0; code < 256; ++code)
        table[code] = code >= 0x80 && code < 0xA0 ? c1[code - 0x80] : char16_t(code);
    return table;
}

constexpr CodeTable Windows1252 = makeWindows1252();

const CodeTable &windows1252()
{
    return Windows1252;
}

std::optional<int> windows1252Code(char32_t c)
{
    const CodeTable &table = windows1252();
    if (c < 256 && table[c] == c)
        return int(c);
    for (int code = 0x80; code < 0xA0; ++code) {
        if (table[code] == c)
            return code;
    }
    return std::nullopt;
}

// Calls f with each code point of the text after NFC, so that a letter typed
// with a combining accent is the one code it has in Windows-1252; f returns
// false to stop. An unpaired surrogate is passed as its own value (0xD800 to
// 0xDFFF) rather than as U+FFFD, so that a message can say what it is.
template <typename F> void forEachCodePoint(const QString &text, F f)
{
    const QString nfc = text.normalized(QString::NormalizationForm_C);
    const qsizetype size = nfc.size();
    const QChar *chars = nfc.constData();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = chars[i].unicode();
        if (chars[i].isHighSurrogate() && i + 1 < size && chars[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(chars[i], chars[i + 1]);
            ++i;
        }
        if (!f(c))
            return;
    }
}

} // namespace

QByteArray encodeToBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachCodePoint(text, [&bytes](char32_t c) {
        const int code = windows1252Code(c).value_or('?');
        if (code + TextShift <= 255)
            bytes.append(char(code + TextShift));
        return true;
    });
    return bytes;
}

QString decodeFromBytes(QByteArrayView bytes)
{
    const CodeTable &table = windows1252();
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const int code = uchar(byte);
        if (code >= TextShift)
            text.append(QChar(table[code - TextShift]));
    }
    return text;
}

QString encodeText(const QString &text)
{
    return QString::fromLatin1(encodeToBytes(text));
}

QString decodeText(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() <= 255)
            bytes.append(char(c.unicode()));
    }
    return decodeFromBytes(bytes);
}

std::optional<char32_t> firstUnstorableCharacter(const QString &text)
{
    std::optional<char32_t> refused;
    forEachCodePoint(text, [&refused](char32_t c) {
        const std::optional<int> code = windows1252Code(c);
        if (c < u' ' || !code || *code + TextShift > 255)
            refused = c;
        return !refused;
    });
    return refused;
}

} // namespace zodiquill
