#include "program_style.h"

#include "png_image.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

namespace zodiquill {

namespace {

// Fusion's frame picture and the way Fusion lays it around a group box.
const QString FusionGroupBoxFrame =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int GroupBoxTopMargin = 3;
constexpr QMargins GroupBoxFrameBorder(6, 6, 6, 6);

} // namespace

ProgramStyle::ProgramStyle() = default;

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameGroupBox && baseStyle()->name() == QLatin1StringView("fusion")) {
        drawFusionGroupBoxFrame(option, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawFusionGroupBoxFrame(const QStyleOption *option, QPainter *painter,
                                           const QWidget *widget) const
{
    if (groupBoxFrame.isNull())
        groupBoxFrame = QPixmap::fromImage(readPngImage(FusionGroupBoxFrame));
    if (groupBoxFrame.isNull()) {
        // A Qt without that picture: let Fusion draw its frame its own way.
        QProxyStyle::drawPrimitive(PE_FrameGroupBox, option, painter, widget);
        return;
    }
    // Room for the title (or the check box) above the frame, unless there is neither.
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    int topMargin = GroupBoxTopMargin;
    if (!box || box->isCheckable() || !box->title().isEmpty())
        topMargin += qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                          option->fontMetrics.height());
    qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), GroupBoxFrameBorder,
                      groupBoxFrame);
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    auto found = icons.constFind(standardIcon);
    if (found == icons.cend())
        found =
            icons.insert(standardIcon, QProxyStyle::standardIcon(standardIcon, nullptr, widget));
    return *found;
}

void installProgramStyle()
{
    // Not through QApplication::style(), which would make the default style first.
    static const bool installed = [] {
        QApplication::setStyle(new ProgramStyle);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zodiquill
