#include "chinese_sign.h"

#include "chinese_year_table.h"

#include <algorithm>

namespace zodiquill {

std::optional<ChineseSign> chineseSign(QDate dateOfBirth)
{
    if (!dateOfBirth.isValid())
        return std::nullopt;
    const CalendarDay day = CalendarDay::fromDate(dateOfBirth);
    const auto row = std::find_if(
        ChineseYearTable.begin(), ChineseYearTable.end(),
        [&](const ChineseYear &year) { return year.startDate <= day && day <= year.endDate; });
    if (row == ChineseYearTable.end())
        return std::nullopt;
    return ChineseSign{row->element, row->animal};
}

} // namespace zodiquill
