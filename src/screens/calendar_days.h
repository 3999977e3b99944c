#pragma once

class QCalendarWidget;

namespace zodiquill {

// Draws the calendar's cells as Qt's own delegate does, working each day's
// font and colours out once: its model works the format out anew for every
// value asked (font, text colour, background, check mark, picture).
void drawCalendarCellsFrugally(QCalendarWidget &calendar);

} // namespace zodiquill
