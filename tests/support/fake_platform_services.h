#pragma once

#include "fake_browser.h"
#include "fake_dialogs.h"
#include "fake_print_service.h"
#include "fake_random_draw.h"
#include "fake_running_instance.h"
#include "fake_settings_and_clock.h"
#include "services/platform_services.h"

namespace zodiquill::testing {

// Every fake at once, for tests that run the shell: it records every request
// and answers from what the test queued beforehand, so no test ever opens a
// real dialog, browser or printer. A screen takes the parts it uses.
class FakePlatformServices final : public FakeDialogs,
                                   public FakePrintService,
                                   public FakeBrowser,
                                   public FakeSettingsAndClock,
                                   public FakeRunningInstance,
                                   public FakeRandomDraw {
public:
    operator PlatformServices() { return {*this, *this, *this, *this, *this, *this}; }
};

} // namespace zodiquill::testing
