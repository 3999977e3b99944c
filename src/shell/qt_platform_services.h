#pragma once

#include "qt_browser.h"
#include "qt_dialogs.h"
#include "qt_print_service.h"
#include "qt_random_draw.h"
#include "qt_running_instance.h"
#include "qt_settings_and_clock.h"
#include "services/platform_services.h"

namespace zodiquill {

// The real services of the desktop, all in one object for the program and
// for the tests that run it; each part stands on its own.
class QtPlatformServices : public QtDialogs,
                           public QtPrintService,
                           public QtBrowser,
                           public QtSettingsAndClock,
                           public QtRunningInstance,
                           public QtRandomDraw {
public:
    operator PlatformServices() { return {*this, *this, *this, *this, *this, *this}; }
};

} // namespace zodiquill
