#include "qt_browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace zodiquill {

bool QtBrowser::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace zodiquill
