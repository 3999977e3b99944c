#pragma once

#include "services/browser.h"

namespace zodiquill {

// The desktop's web browser.
class QtBrowser : public Browser {
public:
    bool openUrl(const QUrl &url) override;
};

} // namespace zodiquill
