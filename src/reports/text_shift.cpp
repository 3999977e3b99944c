#include "text_shift.h"

#include <QCoreApplication>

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

QString describeCharacter(char32_t c)
{
    // Characters that show nothing, or that turn the text around them, are
    // named in words: put raw into a message they would be missed, or would
    // reorder the message itself.
    struct Named {
        char32_t character;
        const char *words;
    };
    static constexpr Named named[] = {
        {u'\t', QT_TRANSLATE_NOOP("SavedRecord", "a tab")},
        {u'\n', QT_TRANSLATE_NOOP("SavedRecord", "a line break")},
        {u'\r', QT_TRANSLATE_NOOP("SavedRecord", "a line break")},
        {0x0085, QT_TRANSLATE_NOOP("SavedRecord", "a line break")},
        {0x00AD, QT_TRANSLATE_NOOP("SavedRecord", "an invisible soft hyphen")},
        {0x061C, QT_TRANSLATE_NOOP("SavedRecord", "an invisible Arabic letter mark")},
        {0x180E, QT_TRANSLATE_NOOP("SavedRecord", "an invisible Mongolian vowel separator")},
        {0x200B, QT_TRANSLATE_NOOP("SavedRecord", "an invisible zero-width space")},
        {0x200C, QT_TRANSLATE_NOOP("SavedRecord", "an invisible zero-width non-joiner")},
        {0x200D, QT_TRANSLATE_NOOP("SavedRecord", "an invisible zero-width joiner")},
        {0x200E, QT_TRANSLATE_NOOP("SavedRecord", "an invisible left-to-right mark")},
        {0x200F, QT_TRANSLATE_NOOP("SavedRecord", "an invisible right-to-left mark")},
        {0x202A, QT_TRANSLATE_NOOP("SavedRecord", "an invisible left-to-right embedding")},
        {0x202B, QT_TRANSLATE_NOOP("SavedRecord", "an invisible right-to-left embedding")},
        {0x202C, QT_TRANSLATE_NOOP("SavedRecord", "an invisible end of a text direction change")},
        {0x202D, QT_TRANSLATE_NOOP("SavedRecord", "an invisible left-to-right override")},
        {0x202E, QT_TRANSLATE_NOOP("SavedRecord", "an invisible right-to-left override")},
        {0x2060, QT_TRANSLATE_NOOP("SavedRecord", "an invisible word joiner")},
        {0x2066, QT_TRANSLATE_NOOP("SavedRecord", "an invisible left-to-right isolate")},
        {0x2067, QT_TRANSLATE_NOOP("SavedRecord", "an invisible right-to-left isolate")},
        {0x2068, QT_TRANSLATE_NOOP("SavedRecord", "an invisible first-strong isolate")},
        {0x2069, QT_TRANSLATE_NOOP("SavedRecord", "an invisible end of an isolate")},
        {0xFEFF, QT_TRANSLATE_NOOP("SavedRecord", "an invisible zero-width no-break space")},
    };
    for (const Named &n : named) {
        if (n.character == c)
            return QCoreApplication::translate("SavedRecord", n.words);
    }
    if (c >= 0xD800 && c <= 0xDFFF)
        return QCoreApplication::translate("SavedRecord",
                                           "an incomplete character (half of a surrogate pair)");
    switch (QChar::category(c)) {
    case QChar::Other_Control:
        return QCoreApplication::translate("SavedRecord", "an invisible control character");
    case QChar::Other_Format:
        return QCoreApplication::translate("SavedRecord", "an invisible formatting character");
    case QChar::Separator_Line:
        return QCoreApplication::translate("SavedRecord", "a line break");
    case QChar::Separator_Paragraph:
        return QCoreApplication::translate("SavedRecord", "a paragraph break");
    default:
        return QCoreApplication::translate("SavedRecord", "“%1”").arg(QString::fromUcs4(&c, 1));
    }
}

} // namespace zodiquill
