#pragma once

#include "vocabulary.h"

#include <QDate>
#include <QString>

#include <optional>

// The words the windows and reports show for what a reading is made of, in
// the user's language. Saved records, calculations and look-ups keep the
// English names of vocabulary.h; only what is shown goes through here. The
// one place that maps the two.
namespace zodiquill {

// The month (1 to 12) as shown, for example in the month list.
QString shownMonth(int month);

QString shownName(Animal animal);
QString shownName(Element element);
QString shownName(StarSign sign);

// What is optional in a reading as shown, or an empty text where there is none.
template <typename T> QString shownNameOrEmpty(const std::optional<T> &value)
{
    return value ? shownName(*value) : QString();
}

// A date of birth written out with the month's name, as the star-sign report
// gives it ("March 7, 1990" in English; " , " for an invalid date). The first
// of a month has a text of its own for the languages that need it.
QString writtenOutDate(QDate date);

} // namespace zodiquill
