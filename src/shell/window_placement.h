#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zodiquill {

// Where a window whose frame is frameSize goes so that its top-left corner is
// at topLeft, moved in only as far as needed to keep all of it inside
// available (a screen's free area). A window larger than the area keeps its
// top-left corner, with its title bar, on the screen.
QPoint keptOnScreen(QPoint topLeft, QSize frameSize, const QRect &available);

// Puts the next working screen where the one it replaces is: at the
// replaced window's top-left corner (its frame's, under a window manager),
// kept on that window's screen. Call it before the next one is shown.
void takePlaceOf(QWidget &next, const QWidget &replaced);

} // namespace zodiquill
