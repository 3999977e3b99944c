#pragma once

#include <QString>

namespace zodiquill {

class MainScreen;
class Navigator;
class RandomDraw;
struct PlatformServices;

// r x 6 + 1, rounded to the nearest whole number with halves to the even
// neighbour: 1 to 7 for a draw 0 <= r < 1.
int coBrandNumber(float r);

// Brings one of the main screen's two promotional labels to the front by a
// random draw: 1, 3, 5 the co-branding offer, 2, 4, 6 the full-branding
// offer, 7 leaves the design's order. Returns the number drawn.
int putRandomPromotionInFront(MainScreen &screen, RandomDraw &random);

// The start-up sequence: refuse a second instance, run the update reminder,
// show the main screen and draw its promotional label, then open the saved
// reading at `recordPath` when one is given. A second instance given a
// reading hands it to the running one and ends without a word. Once a window
// has been painted, this instance takes readings from later starts. False
// when this instance must end at once.
bool startUp(Navigator &navigator, const PlatformServices &services,
             const QString &recordPath = {});

} // namespace zodiquill
