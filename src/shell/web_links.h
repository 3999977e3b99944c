#pragma once

#include "screens/page.h"

class QWidget;

namespace zodiquill {

class Browser;
class Dialogs;

// Hands the page to the user's browser and returns at once. Where no browser
// can be started, a message over `window` names the address, so that the
// user can open it by hand.
void openPage(Browser &browser, Dialogs &dialogs, Page page, QWidget *window = nullptr);

} // namespace zodiquill
