#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zodiquill {

QPoint keptOnScreen(QPoint topLeft, QSize frameSize, const QRect &available)
{
    const auto keep = [](int at, int length, int first, int room) {
        return std::max(first, std::min(at, first + room - length));
    };
    return {keep(topLeft.x(), frameSize.width(), available.left(), available.width()),
            keep(topLeft.y(), frameSize.height(), available.top(), available.height())};
}

void takePlaceOf(QWidget &next, const QWidget &replaced)
{
    const QRect frame = replaced.frameGeometry();
    const QRect inside = replaced.geometry();
    // The next window is not on the screen yet and has no frame of its own:
    // the window manager gives it the frame the replaced one has.
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = replaced.screen();
    const QPoint at = screen ? keptOnScreen(frame.topLeft(), next.size().grownBy(margins),
                                            screen->availableGeometry())
                             : frame.topLeft();
    // A window's position includes its frame.
    next.move(at);
}

} // namespace zodiquill
