#pragma once

class QCalendarWidget;

namespace zodiquill {

// Draws the calendar's cells as Qt's own delegate does, asking its model
// only for what a calendar has: its model works each cell's format out
// anew for every value asked, and a check mark or a picture it never has.
void drawCalendarCellsFrugally(QCalendarWidget &calendar);

} // namespace zodiquill
