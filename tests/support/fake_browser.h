#pragma once

#include "services/browser.h"

#include <QList>
#include <QUrl>

#include <functional>

namespace zodiquill::testing {

// Records the pages the program would have opened.
class FakeBrowser : public Browser {
public:
    QList<QUrl> openedUrls;
    // Called as a page is opened, to look at the program at that moment.
    std::function<void()> whenUrlOpened;
    // False: no browser can be started.
    bool browserStarts = true;

    bool openUrl(const QUrl &url) override
    {
        openedUrls.append(url);
        if (whenUrlOpened)
            whenUrlOpened();
        return browserStarts;
    }
};

} // namespace zodiquill::testing
