#pragma once

class QColor;
class QPalette;
class QWidget;

namespace zodiquill {

// Draws a ring around whichever control of the window has the keyboard
// focus, just outside the control, in a colour that stands out from the
// window. The platform's style marks the focus of some controls only (a line
// edit, a link) and on a button it looks much like the default button's
// frame; read-only text boxes, the report and the calendar showed none.
void showFocusRing(QWidget &window);

// The ring's colour: the palette's highlight where it stands out from the
// window's background, else the window's text colour.
QColor focusRingColour(const QPalette &palette);

// The least contrast a focus mark keeps against what surrounds it.
inline constexpr double LeastFocusContrast = 3.0;

} // namespace zodiquill
