#include "focus_ring.h"

#include "readable_colours.h"

#include <QApplication>
#include <QCommonStyle>
#include <QFocusFrame>
#include <QPainter>
#include <QPalette>
#include <QPointer>

namespace zodiquill {

namespace {

// Tells QFocusFrame to sit on the window above the controls rather than
// under its control in the control's parent, which clips it where the
// control fills its parent (the calendar's days).
class RingPlacement final : public QCommonStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        return QCommonStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle *ringPlacement()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new RingPlacement;
        style->setParent(qApp);
    }
    return style;
}

// QFocusFrame follows its control as it moves and hides with it.
class FocusRing final : public QFocusFrame {
public:
    explicit FocusRing(QWidget &window) : QFocusFrame(&window), window(&window)
    {
        setObjectName(QStringLiteral("focusRing"));
        setStyle(ringPlacement());
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget *, QWidget *now) { follow(now); });
        follow(window.focusWidget());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!widget())
            return;
        // Only the band around the control, whatever mask the style gives.
        const int band = (width() - widget()->width()) / 2;
        if (band <= 0)
            return;
        QPainter painter(this);
        painter.setClipRegion(QRegion(rect()) - QRegion(rect().adjusted(band, band, -band, -band)));
        painter.fillRect(rect(), focusRingColour(palette()));
    }

private:
    void follow(QWidget *now)
    {
        // Focus in another window (a popup list, a dialog) leaves the ring
        // on the control that gets the focus back.
        if (now && now != window && now->window() == window)
            setWidget(now);
    }

    QPointer<QWidget> window;
};

} // namespace

void showFocusRing(QWidget &window)
{
    new FocusRing(window);
}

QColor focusRingColour(const QPalette &palette)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    if (contrastRatio(highlight, palette.color(QPalette::Window)) >= LeastFocusContrast)
        return highlight;
    return palette.color(QPalette::WindowText);
}

} // namespace zodiquill
