#pragma once

namespace zodiquill {

// What screen readers are told of the program's own controls, and mends to
// what Qt tells them of a few standard ones:
// - a link label is a link with a press action;
// - a pick-only list speaks its name, not its current item (on Unix Qt
//   gives the current item as the name, so "Day of birth" was heard as "1");
// - a frame marked with HidesHiddenChildrenProperty leaves its hidden
//   children out, so the link that lies behind another is not announced.
// Call it before the first window is made; calling it again does nothing.
void installAccessibleInterfaces();

inline constexpr char HidesHiddenChildrenProperty[] = "zodiquillHidesHiddenChildren";

} // namespace zodiquill
