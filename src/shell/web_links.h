#pragma once

#include "screens/page.h"

namespace zodiquill {

class Browser;

// Hands the page to the user's browser and returns at once.
void openPage(Browser &browser, Page page);

} // namespace zodiquill
