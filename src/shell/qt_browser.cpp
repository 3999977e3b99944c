#include "qt_browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace zodiquill {

void QtBrowser::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

} // namespace zodiquill
