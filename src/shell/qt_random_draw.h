#pragma once

#include "services/random_draw.h"

#include <QRandomGenerator>

namespace zodiquill {

// Draws seeded from the clock and the process id when made.
class QtRandomDraw : public RandomDraw {
public:
    QtRandomDraw();

    float randomUnit() override;

private:
    QRandomGenerator random;
};

} // namespace zodiquill
