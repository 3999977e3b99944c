#include "joined_sentences.h"

namespace zodiquill {

namespace {

// Characters of the scripts written without blanks between sentences, and
// their full-width punctuation. Korean sets blanks, so Hangul is not here.
bool isWrittenWithoutBlanks(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
        return true;
    default:
        break;
    }
    return (c >= 0x3000 && c <= 0x303F)    // CJK symbols and punctuation: 。、「」
           || (c >= 0xFE10 && c <= 0xFE1F) // vertical forms
           || (c >= 0xFE30 && c <= 0xFE4F) // CJK compatibility forms
           || (c >= 0xFF01 && c <= 0xFF60) // full-width forms: ！？，：）
           || (c >= 0xFFE0 && c <= 0xFFE6);
}

// The last character of a sentence that is not a closing quotation mark or
// bracket: “……。” ends on its full stop.
char32_t lastCharacter(const QString &sentence)
{
    for (qsizetype i = sentence.size(); i > 0;) {
        char32_t c = sentence.at(--i).unicode();
        if (QChar::isLowSurrogate(c) && i > 0 && sentence.at(i - 1).isHighSurrogate())
            c = QChar::surrogateToUcs4(sentence.at(--i), QChar(c));
        switch (QChar::category(c)) {
        case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_Close:
            continue;
        default:
            if (c == u'"' || c == u'\'')
                continue;
            return c;
        }
    }
    return 0;
}

} // namespace

QString joinedSentences(const QStringList &sentences)
{
    QString joined;
    for (const QString &sentence : sentences) {
        if (sentence.isEmpty())
            continue;
        if (!joined.isEmpty() && !isWrittenWithoutBlanks(lastCharacter(joined)))
            joined += u' ';
        joined += sentence;
    }
    return joined;
}

} // namespace zodiquill
