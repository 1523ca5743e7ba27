// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"

namespace kivra {

enum class Outcome { OutOfRange, Miss, RoundWon, RoundLost, GameOver };

enum class GameOverCause { None, FifthRoundWon, FifthRoundLost, FiveRoundsPlayed };

enum class Narrowing { Unchanged, LowBoundRaised, HighBoundLowered };

struct Judgement {
    Outcome outcome = Outcome::Miss;
    GameOverCause cause = GameOverCause::None;
    Narrowing narrowing = Narrowing::Unchanged;
    bool aboveHundred = false;

    friend bool operator==(const Judgement&, const Judgement&) = default;
};

// True for the outcomes after which the caller starts the next round, once
// the judgement has been presented.
bool NextRoundDue(const Judgement& j);

// Judges the entry as one attempt, whatever the display shows. The entry is a
// whole number from 0 to 32767 (the entry operations never let it grow
// further).
Judgement JudgeTry(GameState& game, double& entry);

} // namespace kivra
