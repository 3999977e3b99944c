#pragma once

#include <QColor>

class QCalendarWidget;
class QLabel;
class QTextEdit;

namespace zodiquill {

// The colour of the sign and element headlines on the result screens.
inline constexpr QRgb HeadlineColour = qRgb(128, 0, 0);

// The least contrast between a text and its background that the program
// allows for colours of its own choice (the usual rule for body text).
inline constexpr double LeastContrast = 4.5;

// The contrast ratio of two colours, from 1 (equal) to 21 (black on white),
// from their relative luminance.
double contrastRatio(const QColor &a, const QColor &b);

// The wanted colour, or the nearest lighter or darker shade of its hue that
// keeps LeastContrast against the background.
QColor readableOn(const QColor &wanted, const QColor &background);

// Draws the label's text in the headline colour, made readable on the
// label's background in the current palette.
void colourHeadline(QLabel &label);

// The calendar marks the weekend in red, as usual, in a red that reads on
// its background in the current palette.
void colourWeekend(QCalendarWidget &calendar);

// A report view shows black on white whatever the desktop's palette, so its
// coloured runs read as they will print.
void paintAsPage(QTextEdit &view);

} // namespace zodiquill
