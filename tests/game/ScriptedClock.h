// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A scripted clock for the rules' tests, so a test decides what each round start draws.

#include "RoundClock.h"
#include "game/GameState.h"

#include <deque>
#include <stdexcept>

namespace kivra::test {

// A clock that hands out the readings it was given, one per call, so a test
// decides what each of a round start's two readings sees.
struct ScriptedClock {
    std::deque<TimeOfDay> readings;

    void Round(int minute, int second) {
        readings.push_back({12, minute, 0});
        readings.push_back({12, 0, second});
    }

    CurrentTime AsCurrentTime() {
        return [this] {
            if (readings.empty()) {
                throw std::logic_error("the clock was read more often than the test expected");
            }
            TimeOfDay t = readings.front();
            readings.pop_front();
            return t;
        };
    }
};

// A round start that draws the given hidden number (1 to 99).
inline void RoundWithTarget(ScriptedClock& clock, int target) {
    const TimeOfDay at = TimeFor(target);
    clock.Round(at.minute, at.second);
}

} // namespace kivra::test
