// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"

namespace kivra {

// Draws the hidden number from the clock and resets the range to 0..100.
// Returns true when the end-of-game check fires (a fifth round already played).
bool StartRound(GameState& game, const CurrentTime& clock);

// True when rounds is exactly 5.
bool CheckGameOver(const GameState& game);

} // namespace kivra
