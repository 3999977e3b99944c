#pragma once

#include "screens/page.h"

namespace zodiquill {

class PlatformServices;

// Hands the page to the user's browser and returns at once.
void openPage(PlatformServices &services, Page page);

inline void GoToHomePage(PlatformServices &s)
{
    openPage(s, Page::HomePage);
}
inline void GoToOnlineHelp(PlatformServices &s)
{
    openPage(s, Page::OnlineHelp);
}
inline void GoToDownloadPage(PlatformServices &s)
{
    openPage(s, Page::DownloadPage);
}
inline void GoToFullBrand(PlatformServices &s)
{
    openPage(s, Page::FullBrand);
}
inline void GoToCoBrand(PlatformServices &s)
{
    openPage(s, Page::CoBrand);
}

} // namespace zodiquill
