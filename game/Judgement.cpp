// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Judgement.h"

#include "game/Entry.h"

#include <algorithm>
#include <limits>

namespace kivra {

namespace {

// A saved game may hold any count; one more must not wrap to a negative one.
std::int16_t OneMore(std::int16_t count) {
    return count == std::numeric_limits<std::int16_t>::max() ? count : static_cast<std::int16_t>(count + 1);
}

void AddRoundPoints(GameState& game) {
    game.score = Number(game.score.value + 20);
}

// A round is over: its count starts again, and the game's fifth round ends
// the game instead of making another round due.
void EndRound(GameState& game, Judgement& j, Outcome roundOutcome, GameOverCause fifthRoundCause) {
    game.tries = 0;
    if (game.rounds == 4) {
        j.outcome = Outcome::GameOver;
        j.cause = fifthRoundCause;
        game.rounds = 0;
    } else {
        j.outcome = roundOutcome;
        game.rounds = OneMore(game.rounds);
    }
}

} // namespace

bool NextRoundDue(const Judgement& j) {
    return j.outcome == Outcome::RoundWon || j.outcome == Outcome::RoundLost;
}

Judgement JudgeTry(GameState& game, double& entry) {
    Judgement j;
    // The entry never grows past the largest entry; the clamp only keeps a
    // broken caller from turning into undefined behaviour.
    game.lastTry = static_cast<std::int16_t>(std::clamp(entry, 0.0, kLargestEntry));
    game.tries = OneMore(game.tries);

    const int attempt = game.lastTry;
    if (attempt > game.lowBound && attempt < game.highBound.value && attempt < game.target) {
        game.lowBound = game.lastTry;
        j.narrowing = Narrowing::LowBoundRaised;
    }
    if (attempt > game.lowBound && attempt < game.highBound.value && attempt > game.target) {
        game.highBound = Number(attempt);
        j.narrowing = Narrowing::HighBoundLowered;
    }
    j.aboveHundred = attempt > 100;

    if (attempt < game.lowBound || attempt > game.highBound.value) {
        j.outcome = Outcome::OutOfRange;
        entry = 0;
        return j;
    }

    if (attempt == game.target) {
        AddRoundPoints(game);
        entry = 0;
        EndRound(game, j, Outcome::RoundWon, GameOverCause::FifthRoundWon);
        return j;
    }

    // At or past the chances, not only at them: an out-of-range attempt on
    // the last chance counts without ending the round, and the round must
    // still end at the next miss rather than run on with negative chances.
    if (game.tries >= game.chances) {
        entry = 0;
        EndRound(game, j, Outcome::RoundLost, GameOverCause::FifthRoundLost);
        return j;
    }

    j.outcome = Outcome::Miss;
    entry = 0;
    return j;
}

} // namespace kivra
