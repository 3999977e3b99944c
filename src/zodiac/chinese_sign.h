#pragma once

#include "vocabulary.h"

#include <QDate>

#include <optional>

namespace zodiquill {

struct ChineseSign {
    Element element;
    Animal animal;

    friend bool operator==(const ChineseSign &, const ChineseSign &) = default;
};

// The element and animal of the Chinese year that holds the date; none for a
// date outside the year table or an invalid one.
std::optional<ChineseSign> chineseSign(QDate dateOfBirth);

} // namespace zodiquill
