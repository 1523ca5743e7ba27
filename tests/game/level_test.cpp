// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves the level table, the chances left, and the two resets: YES keeps the
// level and starts a round, "Change LEVEL" starts none and keeps the finished
// round's values.

#include "ScriptedClock.h"
#include "game/GameState.h"

#include <gtest/gtest.h>

namespace kivra {
namespace {

TEST(Levels, EachLevelGivesItsChancesAndNothingElseChanges) {
    const std::pair<int, int> table[] = {{1, 10}, {2, 8}, {3, 5}};
    for (auto [level, chances] : table) {
        GameState game;
        game.tries = 3;
        // The copy is taken before the call and only its chances are changed, so comparing whole
        // states also catches a change to a field that this test does not name.
        GameState expected = game;
        expected.chances = static_cast<std::int16_t>(chances);
        SetLevel(game, level);
        EXPECT_EQ(game, expected) << "level " << level;
    }
}

// 0 and 4 lie just outside the known levels 1 to 3, and the 8 chances set beforehand must survive
// both.
TEST(Levels, AnUnknownLevelChangesNothing) {
    GameState game;
    game.chances = 8;
    SetLevel(game, 0);
    SetLevel(game, 4);
    EXPECT_EQ(game.chances, 8);
}

TEST(Levels, BeforeAnyLevelTheChancesAreZero) {
    EXPECT_EQ(GameState{}.chances, 0);
}

// The result needs 32 bits: 32767 less -32768 is 65535, which cut to 16 bits would read as -1. It
// is not held at zero either, so 7 tries of 5 chances leave -2.
TEST(ChancesLeft, IsChancesLessTriesEvenWhereSixteenBitsWouldWrap) {
    struct Case {
        std::int16_t chances;
        std::int16_t tries;
        std::int32_t left;
    };
    const Case cases[] = {
        {10, 3, 7},
        {5, 5, 0},
        {5, 7, -2},             // more tries than chances
        {32767, -32768, 65535}, // a saved game may hold these
        {-32768, 32767, -65535},
    };
    for (const Case& c : cases) {
        GameState game;
        game.chances = c.chances;
        game.tries = c.tries;
        EXPECT_EQ(ChancesLeft(game), c.left) << c.chances << " chances, " << c.tries << " tries";
    }
}

TEST(NewGame, ResetsTheGameKeepsTheLevelAndStartsARound) {
    test::ScriptedClock clock;
    // The two readings for one round start, minute 10 and second 5, draw the hidden number 4
    // checked below. A further reading would throw, so the new game can start no second round.
    clock.Round(10, 5);
    GameState game;
    game.chances = 5;
    game.rounds = 3;
    game.tries = 2;
    game.score = NumberFromText("40").value();
    game.lowBound = 30;
    game.lastTry = 33;
    double entry = 12;

    EXPECT_FALSE(NewGame(game, entry, clock.AsCurrentTime()));

    EXPECT_EQ(game.rounds, 0);
    EXPECT_EQ(game.tries, 0);
    EXPECT_EQ(game.score, Number(0));
    EXPECT_EQ(entry, 0);
    // The chances carry the level, so keeping them keeps the level; the last attempt also outlives
    // the reset.
    EXPECT_EQ(game.chances, 5);
    EXPECT_EQ(game.lastTry, 33);
    EXPECT_EQ(game.target, 4);
    EXPECT_EQ(game.lowBound, 0);
    EXPECT_EQ(game.highBound, Number(100));
}

TEST(BeginLevelChange, ResetsCountsAndScoreButStartsNoRound) {
    GameState game;
    game.chances = 8;
    game.rounds = 2;
    game.tries = 4;
    game.score = Number(40);
    game.lowBound = 12;
    game.highBound = Number(57);
    game.target = 35;
    double entry = 7;

    // No clock is passed in, so no hidden number can be drawn from one. The copy holds the
    // finished round's 35 and its range 12..57, which must come through unchanged.
    GameState expected = game;
    expected.rounds = 0;
    expected.tries = 0;
    expected.score = Number(0);
    BeginLevelChange(game, entry);

    EXPECT_EQ(game, expected);
    EXPECT_EQ(entry, 0);
}

} // namespace
} // namespace kivra
