#pragma once

class QUrl;

namespace zodiquill {

// The user's web browser.
class Browser {
public:
    virtual ~Browser() = default;

    // Hands the address to the browser and returns at once; false when no
    // browser could be started.
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace zodiquill
