#include "program_style.h"

#include "focus_ring.h"
#include "kept_picture.h"
#include "readable_colours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QThread>
#include <qdrawutil.h>

#include <cmath>

namespace zodiquill {

namespace {

// Fusion's frame picture and the way Fusion lays it around a group box.
const QString FusionGroupBoxFrame =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
// The same picture as the build decoded it, with the bytes it came from.
const QString KeptGroupBoxFrameBytes = QStringLiteral(":/style/fusion_groupbox.stored");
const QString KeptGroupBoxFramePixels = QStringLiteral(":/style/fusion_groupbox.argb");
constexpr int GroupBoxTopMargin = 3;
constexpr QMargins GroupBoxFrameBorder(6, 6, 6, 6);

} // namespace

ProgramStyle::ProgramStyle() = default;

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractItemView *>(widget)) {
        drawItemFocus(option, painter);
        return;
    }
    if (element == PE_FrameGroupBox && baseStyle()->name() == QLatin1StringView("fusion")) {
        drawFusionGroupBoxFrame(option, painter, widget);
        return;
    }
    if (element == PE_PanelLineEdit && drawKeptLineEditPanel(option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool ProgramStyle::drawKeptLineEditPanel(const QStyleOption *option, QPainter *painter,
                                         const QWidget *widget) const
{
    // Fusion draws a line edit's panel as antialiased rounded outlines, at
    // some cost for each of a window's fields; the same panel kept as a
    // picture gives the same pixels. Only where it is drawn plainly: a line
    // edit of a usual size, on whole pixels, nothing scaled or faded.
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    const auto *field = qobject_cast<const QLineEdit *>(widget);
    if (!frame || !field || baseStyle()->name() != QLatin1StringView("fusion"))
        return false;
    // Below this size Fusion's rounded corners reach out of the field.
    constexpr int SmallestKept = 8;
    if (frame->rect.width() < SmallestKept || frame->rect.height() < SmallestKept)
        return false;
    const QTransform &moved = painter->transform();
    if (!painter->device() || painter->device()->devicePixelRatioF() != 1.0 ||
        moved.type() > QTransform::TxTranslate || moved.dx() != std::round(moved.dx()) ||
        moved.dy() != std::round(moved.dy()) || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        QThread::currentThread() != qApp->thread())
        return false;

    const QString key = QStringLiteral("zodiquill-line-edit-%1x%2-%3-%4-%5-%6")
                            .arg(frame->rect.width())
                            .arg(frame->rect.height())
                            .arg(uint(frame->state))
                            .arg(frame->palette.cacheKey())
                            .arg(frame->lineWidth)
                            .arg(int(frame->direction));
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        panel = QPixmap(frame->rect.size());
        panel.fill(Qt::transparent);
        QPainter onPanel(&panel);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &onPanel, widget);
        onPanel.end();
        QPixmapCache::insert(key, panel);
    }
    painter->drawPixmap(frame->rect.topLeft(), panel);
    return true;
}

void ProgramStyle::drawItemFocus(const QStyleOption *option, QPainter *painter) const
{
    // Two pixels wide, in a colour that stands out from the item under it
    // (the calendar's chosen day is drawn in the highlight colour).
    QColor under = option->palette.color(QPalette::Base);
    if (const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option)) {
        if (focus->backgroundColor.isValid())
            under = focus->backgroundColor;
    }
    QColor mark = option->palette.color(QPalette::Highlight);
    if (contrastRatio(mark, under) < LeastFocusContrast)
        mark = contrastRatio(Qt::white, under) > contrastRatio(Qt::black, under)
                   ? QColor(Qt::white)
                   : QColor(Qt::black);
    painter->save();
    painter->setPen(QPen(mark, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

void ProgramStyle::drawFusionGroupBoxFrame(const QStyleOption *option, QPainter *painter,
                                           const QWidget *widget) const
{
    if (groupBoxFrame.isNull())
        groupBoxFrame = QPixmap::fromImage(
            keptPicture(FusionGroupBoxFrame, KeptGroupBoxFrameBytes, KeptGroupBoxFramePixels));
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
