#include "web_links.h"

#include "services/browser.h"
#include "services/dialogs.h"

#include <QCoreApplication>
#include <QUrl>

namespace zodiquill {

void openPage(Browser &browser, Dialogs &dialogs, Page page, QWidget *window)
{
    const QUrl address = pageAddress(page);
    if (!browser.openUrl(address))
        dialogs.showMessage(window, MessageIcon::Information,
                            QCoreApplication::translate("WebLinks",
                                                        "No web browser could be started for this "
                                                        "page. To see it, open this address in a "
                                                        "browser:\n%1")
                                .arg(address.toString()));
}

} // namespace zodiquill
