#include "no_control_characters.h"

namespace zodiquill {

QValidator::State NoControlCharacters::validate(QString &input, int &) const
{
    // One blank for each: the text keeps its length, so the cursor stays put.
    for (QChar &c : input) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return Acceptable;
}

} // namespace zodiquill
