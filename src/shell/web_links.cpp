#include "web_links.h"

#include "screens/platform_services.h"

namespace zodiquill {

void openPage(PlatformServices &services, Page page)
{
    services.openUrl(pageAddress(page));
}

} // namespace zodiquill
