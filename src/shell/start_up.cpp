#include "start_up.h"

#include "navigator.h"
#include "screens/frm_main.h"
#include "screens/platform_services.h"
#include "update_reminder.h"

#include <cmath>

namespace zodiquill {

int coBrandNumber(float r)
{
    // std::nearbyint rounds halves to even under the default rounding mode.
    return int(std::nearbyint(r * 6.0f + 1.0f));
}

int CoBrand_Randomize(FrmMain &screen, PlatformServices &services)
{
    const int number = coBrandNumber(services.randomUnit());
    if (number == 1 || number == 3 || number == 5)
        screen.bringToFront(FrmMain::PromotionLabel::CoBrand);
    else if (number == 2 || number == 4 || number == 6)
        screen.bringToFront(FrmMain::PromotionLabel::FullBrand);
    return number;
}

bool startUp(Navigator &navigator, PlatformServices &services)
{
    if (!services.acquireSingleInstanceLock()) {
        services.showMessage(nullptr, MessageIcon::Information,
                             QStringLiteral("Application is already running"));
        return false;
    }
    // The generator was seeded from the clock when the services were made.
    UpdateReminder(services);
    FrmMain *main = navigator.showMain();
    CoBrand_Randomize(*main, services);
    return true;
}

} // namespace zodiquill
