#pragma once

#include <algorithm>

#include "engine_base/timer/LuaTimer.h"

namespace gamelayer::client {

/// The light that runs around the sure-win board: eight laps, ever slower towards the end, and then on to the cell
/// that was won. Cells are counted from 1.
class RingLight {
public:
    RingLight(int cellCount, int target) : cells(cellCount), steps(laps * cellCount + target) {}

    int stepCount() const { return steps; }
    /// The time until the next step.
    Millis interval() const { return wait; }

    /// Moves on, and returns the cell that is now lit.
    int step() {
        const int position = taken++ % cells + 1;
        if (position == cells) wait += lapSlowdown * std::max(taken / cells - fastLaps, 0);
        if (steps - taken < slowSteps) wait += stepSlowdown;
        return position;
    }

private:
    static constexpr int laps = 8;
    static constexpr int fastLaps = 4;
    static constexpr int slowSteps = 5;
    static constexpr Millis firstInterval = 30ms;
    static constexpr Millis lapSlowdown = 25ms;
    static constexpr Millis stepSlowdown = 50ms;

    int cells;
    int steps;
    int taken = 0;
    Millis wait = firstInterval;
};

} // namespace gamelayer::client
