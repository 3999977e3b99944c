#include "chinese_sign.h"

#include "chinese_year_table.h"

#include <algorithm>

namespace zodiquill {

void FindChineseSign(QDate dateOfBirth, ChineseReading &reading)
{
    if (!dateOfBirth.isValid())
        return;
    const CalendarDay day = CalendarDay::fromDate(dateOfBirth);
    const auto row = std::find_if(
        ChineseYearTable.begin(), ChineseYearTable.end(),
        [&](const ChineseYear &year) { return year.StartDate <= day && day <= year.EndDate; });
    if (row == ChineseYearTable.end())
        return;
    reading.Element = row->Element;
    reading.Animal = row->Animal;
}

} // namespace zodiquill
