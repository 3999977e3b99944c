#pragma once

#include "services/browser.h"
#include "services/dialogs.h"
#include "services/print_service.h"
#include "services/random_draw.h"
#include "services/running_instance.h"
#include "services/settings_and_clock.h"

namespace zodiquill {

// Everything that blocks, leaves the process or depends on the world
// outside, one small interface each. The program reaches these only through
// them, so the screens and the start-up can be tested with recording fakes.
// The shell passes the whole set; each part takes only what it uses.
struct PlatformServices {
    Dialogs &dialogs;
    PrintService &printing;
    Browser &browser;
    SettingsAndClock &settings;
    RunningInstance &instance;
    RandomDraw &random;
};

} // namespace zodiquill
