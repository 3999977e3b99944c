#pragma once

#include "vocabulary.h"

#include <QDate>

#include <optional>

namespace zodiquill {

// The sign of the day and month of the date; none for an invalid date.
std::optional<StarSign> starSign(QDate dateOfBirth);

} // namespace zodiquill
