// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Clock readings that make a round start draw a chosen hidden number, for the
// rules' tests and the window tests alike.

#include "game/GameState.h"

namespace kivra::test {

// A clock reading at which a round start draws `target` (1 to 99).
inline TimeOfDay TimeFor(int target) {
    // the hidden number is |minute + second - 19|
    const int sum = target + 19;
    return sum <= 59 ? TimeOfDay{10, 0, sum} : TimeOfDay{10, sum - 59, 59};
}

} // namespace kivra::test
