#include "text_shift.h"

#include <QList>
#include <QStringDecoder>

#include <array>

namespace zodiquill {

using namespace Qt::StringLiterals;

namespace {

using CodeTable = std::array<char16_t, 256>;

// The character of every Windows-1252 code. Taken from Qt's converter; it
// maps all 256 codes, the five undefined ones to the C1 controls of the same
// value. Without it (a Qt built without ICU) Latin-1 is the nearest set.
const CodeTable &windows1252()
{
    static const CodeTable table = [] {
        CodeTable result;
        for (int code = 0; code < 256; ++code)
            result[code] = char16_t(code);
        QStringDecoder decoder("windows-1252");
        if (!decoder.isValid())
            return result;
        QByteArray allCodes(256, Qt::Uninitialized);
        for (int code = 0; code < 256; ++code)
            allCodes[code] = char(code);
        const QString decoded = decoder.decode(allCodes);
        if (decoded.size() == 256 && !decoder.hasError()) {
            for (int code = 0; code < 256; ++code)
                result[code] = decoded.at(code).unicode();
        }
        return result;
    }();
    return table;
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

QList<uint> codePoints(const QString &text)
{
    // NFC so that a letter typed with a combining accent is the one code it
    // has in Windows-1252. Unpaired surrogates come out as U+FFFD.
    return text.normalized(QString::NormalizationForm_C).toUcs4();
}

} // namespace

QByteArray encodeToBytes(const QString &text)
{
    QByteArray bytes;
    const QList<uint> points = codePoints(text);
    bytes.reserve(points.size());
    for (const uint c : points) {
        const int code = windows1252Code(c).value_or('?');
        if (code + TextShift <= 255)
            bytes.append(char(code + TextShift));
    }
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

QString EncodeText(const QString &text)
{
    return QString::fromLatin1(encodeToBytes(text));
}

QString DecodeText(const QString &text)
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
    for (const uint c : codePoints(text)) {
        const std::optional<int> code = windows1252Code(c);
        if (c < u' ' || !code || *code + TextShift > 255)
            return char32_t(c);
    }
    return std::nullopt;
}

QString describeCharacter(char32_t c)
{
    const QString codePoint =
        u"U+%1"_s.arg(QString::number(uint(c), 16).toUpper(), 4, QLatin1Char('0'));
    if (c == u'\t')
        return u"a tab (%1)"_s.arg(codePoint);
    if (c == u'\n' || c == u'\r')
        return u"a line break (%1)"_s.arg(codePoint);
    if (c < u' ' || (c >= 0x7F && c < 0xA0))
        return u"a control character (%1)"_s.arg(codePoint);
    return u"“%1” (%2)"_s.arg(QString::fromUcs4(&c, 1), codePoint);
}

} // namespace zodiquill
