#include "web_links.h"

#include "services/browser.h"

#include <QUrl>

namespace zodiquill {

void openPage(Browser &browser, Page page)
{
    browser.openUrl(pageAddress(page));
}

} // namespace zodiquill
