#pragma once

class QComboBox;
class QString;

namespace zodiquill {

// What screen readers are told of the program's own controls, and mends to
// what Qt tells them of a few standard ones:
// - a link label is a link with a press action;
// - a pick-only list is named by the item it holds, even where a label is
//   its buddy (Qt's AT-SPI bridge passes on no value of a combo box);
// - a window made of a plain widget is a frame, a line is a separator;
// - a frame marked with HidesHiddenChildrenProperty leaves its hidden
//   children out, so the link that lies behind another is not announced.
// Call it before the first window is made; calling it again does nothing.
void installAccessibleInterfaces();

// Says what a pick-only list is for ("Month of birth") through a label that
// is not drawn and is the list's buddy: a screen reader hears the purpose as
// the list's label and the chosen item as its name ("January"). The popup
// list's selection follows the chosen item as well.
void sayWhatListIsFor(QComboBox &list, const QString &purpose);

inline constexpr char HidesHiddenChildrenProperty[] = "zodiquillHidesHiddenChildren";

} // namespace zodiquill
