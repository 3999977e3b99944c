#include "page.h"

namespace zodiquill {

QUrl pageAddress(Page page)
{
    const auto address = [](const char *host, const char *path) {
        return QUrl(QLatin1StringView("https://") + QLatin1StringView(host) +
                        QLatin1StringView(path),
                    QUrl::StrictMode);
    };
    switch (page) {
    case Page::HomePage:
        return address(MainSiteHost, "");
    case Page::OnlineHelp:
        return address(MainSiteHost, "/zodiquill/zodiquill-help.html");
    case Page::DownloadPage:
        return address(MainSiteHost, "/zodiquill/download-zodiquill.html");
    case Page::FullBrand:
        return address(HelpSiteHost, "/fully-branded.html");
    case Page::CoBrand:
        return address(HelpSiteHost, "/co-brand.html");
    }
    return {};
}

} // namespace zodiquill
