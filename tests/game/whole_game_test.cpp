// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that a whole game plays through the rules alone, with a scripted
// clock: a level, five rounds won and lost, the end, attempts after the end,
// YES and "Change LEVEL".

#include "ScriptedClock.h"
#include "game/Entry.h"
#include "game/Judgement.h"
#include "game/Round.h"

#include <gtest/gtest.h>

namespace kivra {
namespace {

Judgement Key(GameState& game, double& entry, int number) {
    ClearEntry(entry);
    for (char c : std::to_string(number)) {
        AppendDigit(entry, c - '0');
    }
    return JudgeTry(game, entry);
}

TEST(WholeGame, FiveRoundsThenYesThenChangeLevel) {
    test::ScriptedClock clock;
    GameState game;
    double entry = 0;

    SetLevel(game, 3); // 5 chances
    test::RoundWithTarget(clock, 23);
    EXPECT_FALSE(StartRound(game, clock.AsCurrentTime()));
    EXPECT_EQ(game.target, 23);

    // Round 1: narrowing from both ends, an out-of-range attempt, a win.
    EXPECT_EQ(Key(game, entry, 10).narrowing, Narrowing::LowBoundRaised);
    EXPECT_EQ(Key(game, entry, 60).narrowing, Narrowing::HighBoundLowered);
    EXPECT_EQ(Key(game, entry, 5).outcome, Outcome::OutOfRange);
    Judgement j = Key(game, entry, 23);
    ASSERT_EQ(j.outcome, Outcome::RoundWon);
    ASSERT_TRUE(NextRoundDue(j));
    test::RoundWithTarget(clock, 7);
    EXPECT_FALSE(StartRound(game, clock.AsCurrentTime()));

    // Round 2: lost with five misses.
    for (int attempt : {1, 2, 3, 4}) {
        EXPECT_EQ(Key(game, entry, attempt).outcome, Outcome::Miss);
    }
    j = Key(game, entry, 5);
    ASSERT_EQ(j.outcome, Outcome::RoundLost);
    test::RoundWithTarget(clock, 30);
    StartRound(game, clock.AsCurrentTime());

    // Rounds 3 and 4 won at once.
    ASSERT_EQ(Key(game, entry, 30).outcome, Outcome::RoundWon);
    test::RoundWithTarget(clock, 31);
    StartRound(game, clock.AsCurrentTime());
    ASSERT_EQ(Key(game, entry, 31).outcome, Outcome::RoundWon);
    test::RoundWithTarget(clock, 32);
    StartRound(game, clock.AsCurrentTime());
    EXPECT_EQ(game.rounds, 4);
    EXPECT_EQ(game.score, Number(60));

    // Round 5 won: the game ends with its points counted.
    j = Key(game, entry, 32);
    EXPECT_EQ(j.outcome, Outcome::GameOver);
    EXPECT_EQ(j.cause, GameOverCause::FifthRoundWon);
    EXPECT_EQ(game.score, Number(80));
    EXPECT_EQ(game.rounds, 0);

    // Before YES the finished round's number can still be hit.
    EXPECT_EQ(Key(game, entry, 32).outcome, Outcome::RoundWon);
    EXPECT_EQ(game.score, Number(100));

    // YES: a new game at the same level.
    test::RoundWithTarget(clock, 12);
    EXPECT_FALSE(NewGame(game, entry, clock.AsCurrentTime()));
    EXPECT_EQ(game.chances, 5);
    EXPECT_EQ(game.score, Number(0));
    EXPECT_EQ(game.target, 12);

    // "Change LEVEL": attempts before a level is applied use the old round.
    BeginLevelChange(game, entry);
    EXPECT_EQ(Key(game, entry, 50).narrowing, Narrowing::HighBoundLowered);
    EXPECT_EQ(game.tries, 1);
    SetLevel(game, 1);
    test::RoundWithTarget(clock, 3);
    StartRound(game, clock.AsCurrentTime());
    EXPECT_EQ(game.chances, 10);
    EXPECT_EQ(game.highBound, Number(100));
    EXPECT_TRUE(clock.readings.empty());
}

TEST(WholeGame, AFifthRoundLostEndsTheGameWithoutPoints) {
    test::ScriptedClock clock;
    GameState game;
    double entry = 0;
    SetLevel(game, 3);
    game.rounds = 4;
    game.score = Number(40);
    test::RoundWithTarget(clock, 20);
    StartRound(game, clock.AsCurrentTime());
    Judgement j;
    for (int attempt : {1, 2, 3, 4, 5}) {
        j = Key(game, entry, attempt);
    }
    EXPECT_EQ(j.outcome, Outcome::GameOver);
    EXPECT_EQ(j.cause, GameOverCause::FifthRoundLost);
    EXPECT_EQ(game.score, Number(40));
}

} // namespace
} // namespace kivra
