#include "chinese_sign.h"

#include "chinese_year_table.h"

#include <algorithm>

namespace zodiquill {

void findChineseSign(QDate dateOfBirth, ChineseReading &reading)
{
    if (!dateOfBirth.isValid())
        return;
    const CalendarDay day = CalendarDay::fromDate(dateOfBirth);
    const auto row = std::find_if(
        ChineseYearTable.begin(), ChineseYearTable.end(),
        [&](const ChineseYear &year) { return year.startDate <= day && day <= year.endDate; });
    if (row == ChineseYearTable.end())
        return;
    reading.element = row->element;
    reading.animal = row->animal;
}

} // namespace zodiquill
