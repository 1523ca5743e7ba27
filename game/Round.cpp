// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Round.h"

#include <cstdlib>

namespace kivra {

bool StartRound(GameState& game, const CurrentTime& clock) {
    // The minute and the second come from two readings: the clock may tick
    // between them, and the hidden number is drawn from exactly that pair.
    const int minute = clock().minute;
    const int second = clock().second;
    int target = std::abs(minute + second - 19);
    if (target == 0) {
        target = 1;
    }
    game.target = static_cast<std::int16_t>(target);
    game.highBound = Number(100);
    game.lowBound = 0;
    return CheckGameOver(game);
}

bool CheckGameOver(const GameState& game) {
    return game.rounds == 5;
}

} // namespace kivra
