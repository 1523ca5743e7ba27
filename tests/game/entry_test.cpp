// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that the entry is built digit by digit, never grows past the largest
// attempt that can be judged, and is submitted whatever the display shows.

#include "game/Entry.h"

#include <gtest/gtest.h>

#include <vector>

namespace kivra {
namespace {

// A fresh round at level 1 with 40 hidden, the range still 0..100.
GameState RoundAtLevelOne() {
    GameState game;
    game.chances = 10;
    game.target = 40;
    game.highBound = Number(100);
    return game;
}

TEST(AppendDigit, LeadingZerosAreDroppedAsTheNumberGrows) {
    double cap = 0;
    std::vector<std::string> shown;
    for (int d : {0, 0, 4, 2}) {
        EXPECT_TRUE(AppendDigit(cap, d));
        shown.push_back(EntryText(cap));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "0", "4", "42"}));
    EXPECT_EQ(cap, 42);
}

TEST(AppendDigit, TheEntryNeverGrowsPast32767) {
    struct Case {
        double before;
        int digit;
        bool taken;
        double after;
    };
    const Case cases[] = {
        {3276, 7, true, 32767},   {3276, 8, false, 3276}, {3277, 0, false, 3277},
        {32767, 0, false, 32767}, {9999, 9, false, 9999}, {0, 9, true, 9},
    };
    for (const Case& c : cases) {
        double cap = c.before;
        EXPECT_EQ(AppendDigit(cap, c.digit), c.taken) << c.before << "+" << c.digit;
        EXPECT_EQ(cap, c.after);
    }
}

TEST(AppendDigit, OnlyDigitsAreTaken) {
    double cap = 4;
    EXPECT_FALSE(AppendDigit(cap, 10));
    EXPECT_FALSE(AppendDigit(cap, -1));
    EXPECT_EQ(cap, 4);
}

TEST(ClearEntry, ThenANewNumberStartsFromNothing) {
    double cap = 42;
    ClearEntry(cap);
    EXPECT_EQ(cap, 0);
    AppendDigit(cap, 5);
    EXPECT_EQ(EntryText(cap), "5");
}

TEST(SubmitEntry, JudgesTheEntryAndAfterwardsTheNextDigitStartsANewNumber) {
    GameState game = RoundAtLevelOne();
    double cap = 0;
    AppendDigit(cap, 4);
    AppendDigit(cap, 2);
    EXPECT_EQ(SubmitEntry(game, cap).outcome, Outcome::Miss);
    EXPECT_EQ(game.lastTry, 42);
    EXPECT_EQ(cap, 0);
    EXPECT_EQ(SubmitEntry(game, cap).outcome, Outcome::Miss);
    EXPECT_EQ(game.lastTry, 0) << "submitting right after a judgement submits 0";
    AppendDigit(cap, 7);
    EXPECT_EQ(EntryText(cap), "7");
}

TEST(SubmitEntry, TheLargestEntryIsOutOfRangeInPlay) {
    GameState game = RoundAtLevelOne();
    double cap = 0;
    for (int d : {3, 2, 7, 6, 7, 9}) {
        AppendDigit(cap, d);
    }
    EXPECT_EQ(cap, 32767);
    const Judgement j = SubmitEntry(game, cap);
    EXPECT_EQ(j.outcome, Outcome::OutOfRange);
    EXPECT_TRUE(j.aboveHundred);
    EXPECT_EQ(game.lastTry, 32767);
}

} // namespace
} // namespace kivra
