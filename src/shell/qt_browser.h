#pragma once

#include "services/browser.h"

namespace zodiquill {

// The desktop's web browser.
class QtBrowser : public Browser {
public:
    void openUrl(const QUrl &url) override;
};

} // namespace zodiquill
