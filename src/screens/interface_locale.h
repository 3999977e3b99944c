#pragma once

#include <QLocale>

namespace zodiquill {

// The locale of the language the windows speak, for the few controls that
// draw words of their own (the calendar's month and day names). English
// (United States) until the start-up chooses a language.
QLocale interfaceLocale();
void setInterfaceLocale(const QLocale &locale);

} // namespace zodiquill
