#pragma once

#include "queued_answers.h"
#include "services/random_draw.h"

#include <deque>

namespace zodiquill::testing {

// Draws what the test queued; 0 once they run out.
class FakeRandomDraw : public RandomDraw {
public:
    std::deque<float> draws;

    float randomUnit() override { return takeFront(draws, 0.0f); }
};

} // namespace zodiquill::testing
