#pragma once

namespace zodiquill {

// The chance that decides which promotion the main screen shows in front.
class RandomDraw {
public:
    virtual ~RandomDraw() = default;

    // A uniform draw in [0, 1).
    virtual float randomUnit() = 0;
};

} // namespace zodiquill
