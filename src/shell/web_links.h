#pragma once

#include "screens/page.h"

namespace zodiquill {

class PlatformServices;

// Hands the page to the user's browser and returns at once.
void openPage(PlatformServices &services, Page page);

} // namespace zodiquill
