// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the main window's displays and prompt, worked out from the
// game, each spelled in this one place.

#include "game/GameState.h"

#include <QString>

#include <cstdint>

namespace kivra {

// The range display's four forms, side by side. Play writes the range with
// two blanks round each number, and the full range after a round's end or a
// new level. OPEN writes single blanks; that is deliberate, not a slip: the
// saved-game command has always written its own form, and its text stays on
// the display until play next writes a range. Do not bring the two in line.
// The window starts with a fourth text of its own, before any range exists.
inline constexpr char kStartingRangeText[] = "     FROM 1 TO 100";
inline constexpr char kFullRangeText[] = "FROM  0  TO  100";
QString PlayRangeText(const GameState& game);   // "FROM  12  TO  57"
QString OpenedRangeText(const GameState& game); // "FROM 12 TO 57"

// The chances display: the count as a plain decimal, negative ones included.
QString ChancesText(std::int32_t chances);

// The end-of-game prompt: the host's question and the score in the entry display.
inline constexpr char kQuestionText[] = " DO YOU WANT TO DEAL AGAIN?";
QString ScoreText(const GameState& game); // "YOUR SCORE IS 60"

} // namespace kivra
