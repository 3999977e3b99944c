#pragma once

#include <QString>
#include <QUrl>

namespace zodiquill {

// The maker's web pages that links and menu items open.
enum class Page { HomePage, OnlineHelp, DownloadPage, FullBrand, CoBrand };

// The maker's two sites, the only place they are written down. Texts in the
// window designs name the main site as "{site}".
inline constexpr char MainSiteHost[] = "www.zodiquill.example";
inline constexpr char HelpSiteHost[] = "help.zodiquill.example";

// Every address is https: a download page reached over plain http could
// hand the user a tampered program.
QUrl pageAddress(Page page);

} // namespace zodiquill
