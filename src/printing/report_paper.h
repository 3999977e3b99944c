#pragma once

#include <QLocale>
#include <QPageLayout>

namespace zodiquill {

// The paper a report is printed on where the user lives: US Letter in the
// territories that use it, A4 everywhere else, with even margins.
QPageLayout reportPageLayout(const QLocale &locale);

} // namespace zodiquill
