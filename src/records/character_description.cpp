#include "character_description.h"

#include <QCoreApplication>

namespace zodiquill {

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
