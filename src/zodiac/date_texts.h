#pragma once

#include <QDate>
#include <QString>

namespace zodiquill {

// A date of birth as the main screen's lists, a saved record and the
// star-sign report write it.
struct DateTexts {
    QString day;   // "7"
    QString month; // "March"
    QString year;  // "1990"
};

// All three texts are empty for an invalid date.
DateTexts dateTexts(QDate date);

} // namespace zodiquill
