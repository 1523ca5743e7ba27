// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that a round start draws the hidden number from the minute of one
// clock reading and the second of another, and resets the range to 0..100.

#include "ScriptedClock.h"
#include "game/Round.h"

#include <gtest/gtest.h>

#include <map>

namespace kivra {
namespace {

// Plays one round start on a fresh game and clock, so no call sees another's state. The targets
// expected below fit |minute + second - 19|, with 0 turned into 1: 30 and 29 give 40, while 0 and
// 19 give 1.
int TargetAt(int minute, int second) {
    test::ScriptedClock clock;
    clock.Round(minute, second);
    GameState game;
    StartRound(game, clock.AsCurrentTime());
    return game.target;
}

TEST(StartRound, TheHiddenNumberOverEveryMinuteAndSecond) {
    std::map<int, int> pairsGiving;
    for (int minute = 0; minute < 60; ++minute) {
        for (int second = 0; second < 60; ++second) {
            ++pairsGiving[TargetAt(minute, second)];
        }
    }
    // The smallest and largest keys are read first, because operator[] on the map inserts a key it
    // doesn't find.
    EXPECT_EQ(pairsGiving.begin()->first, 1);
    EXPECT_EQ(pairsGiving.rbegin()->first, 99);
    // The sums 18, 19 and 20 all lead to 1, in 19 + 20 + 21 pairs.
    EXPECT_EQ(pairsGiving[1], 60);
    EXPECT_EQ(pairsGiving[40], 60);
    // Both 19 - n and 19 + n lead to n up to 19, in (20 - n) + (20 + n) pairs; 20 comes from the
    // sum 39 alone, which also has 40.
    for (int n = 2; n <= 20; ++n) {
        EXPECT_EQ(pairsGiving[n], 40) << n;
    }
    EXPECT_EQ(pairsGiving[99], 1);
    // With 1 and 99 as the ends, 99 keys leave no number out.
    EXPECT_EQ(pairsGiving.size(), 99u);
}

TEST(StartRound, KnownMinutesAndSeconds) {
    struct Case {
        int minute, second, target;
    };
    const Case cases[] = {{0, 19, 1}, {0, 0, 19}, {10, 5, 4}, {59, 59, 99}, {0, 20, 1}, {30, 29, 40}};
    for (const Case& c : cases) {
        EXPECT_EQ(TargetAt(c.minute, c.second), c.target) << c.minute << ":" << c.second;
    }
}

TEST(StartRound, TheMinuteAndTheSecondComeFromTwoReadings) {
    // The clock ticks from 5:59 to 6:00 between the readings: M = 5, S = 0.
    test::ScriptedClock clock;
    // A single reading would show: 5:59 gives 45 and 6:00 gives 13, not 14.
    clock.readings = {{12, 5, 59}, {12, 6, 0}};
    GameState game;
    StartRound(game, clock.AsCurrentTime());
    EXPECT_EQ(game.target, 14);
    EXPECT_TRUE(clock.readings.empty()) << "the clock is read exactly twice";
}

TEST(StartRound, ResetsTheRangeEvenFromAText) {
    test::ScriptedClock clock;
    clock.Round(0, 0);
    GameState game;
    game.lowBound = 12;
    game.highBound = NumberFromText("057").value();
    game.tries = 3;
    game.rounds = 2;
    game.score = Number(40);
    game.chances = 8;
    // Copying the whole game makes the comparison cover the untouched fields too.
    GameState expected = game;
    expected.lowBound = 0;
    expected.highBound = Number(100);
    expected.target = 19;

    EXPECT_FALSE(StartRound(game, clock.AsCurrentTime()));
    EXPECT_EQ(game, expected) << "tries, rounds, score and chances are left alone";
}

TEST(CheckGameOver, FiresOnlyWhenExactlyFiveRoundsArePlayed) {
    // 6 and 32767, the largest int16_t, rule out a "five or more" check.
    for (int rounds : {0, 4, 5, 6, 32767}) {
        GameState game;
        game.rounds = static_cast<std::int16_t>(rounds);
        EXPECT_EQ(CheckGameOver(game), rounds == 5) << rounds;
    }
    test::ScriptedClock clock;
    clock.Round(0, 0);
    GameState game;
    game.rounds = 5;
    EXPECT_TRUE(StartRound(game, clock.AsCurrentTime()));
    EXPECT_EQ(game.rounds, 5);
    EXPECT_EQ(game.target, 19) << "the round is started all the same";
}

} // namespace
} // namespace kivra
