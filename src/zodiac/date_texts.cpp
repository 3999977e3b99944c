#include "date_texts.h"

#include "vocabulary.h"

namespace zodiquill {

DateTexts dateTexts(QDate date)
{
    if (!date.isValid())
        return {};
    return {QString::number(date.day()), monthNames[std::size_t(date.month() - 1)],
            QString::number(date.year())};
}

} // namespace zodiquill
