#include "report_paper.h"

#include <algorithm>
#include <array>

namespace zodiquill {

namespace {

// Where US Letter is the usual paper; every other territory uses A4.
constexpr std::array LetterTerritories{
    QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,    QLocale::Belize,
    QLocale::Chile,        QLocale::Colombia,  QLocale::CostaRica, QLocale::ElSalvador,
    QLocale::Guatemala,    QLocale::Nicaragua, QLocale::Panama,    QLocale::Philippines,
    QLocale::PuertoRico,   QLocale::Venezuela,
};

constexpr qreal MarginMillimetres = 20;

} // namespace

QPageLayout reportPageLayout(const QLocale &locale)
{
    const bool letter = std::find(LetterTerritories.begin(), LetterTerritories.end(),
                                  locale.territory()) != LetterTerritories.end();
    const QMarginsF margins(MarginMillimetres, MarginMillimetres, MarginMillimetres,
                            MarginMillimetres);
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       margins, QPageLayout::Millimeter);
}

} // namespace zodiquill
