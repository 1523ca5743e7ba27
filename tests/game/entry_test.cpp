// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that the entry is built digit by digit, never grows past the largest
// attempt that can be judged, and is submitted whatever the display shows.

#include "game/Entry.h"
#include "game/Judgement.h"

#include <gtest/gtest.h>

#include <vector>

namespace kivra {
namespace {

// A fresh round at level 1 with 40 hidden, the range still 0..100.
GameState RoundAtLevelOne() {
    // The low end is left at its default, and the tests lean on it being 0: an attempt of 0 then
    // counts as in range.
    GameState game;
    game.chances = 10;
    game.target = 40;
    game.highBound = Number(100);
    return game;
}

// A zero keyed onto 0 is still taken and returns true, though the number stays 0.
TEST(AppendDigit, LeadingZerosAreDroppedAsTheNumberGrows) {
    double entry = 0;
    std::vector<std::string> shown;
    for (int d : {0, 0, 4, 2}) {
        EXPECT_TRUE(AppendDigit(entry, d));
        shown.push_back(EntryText(entry));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "0", "4", "42"}));
    EXPECT_EQ(entry, 42);
}

TEST(AppendDigit, TheEntryNeverGrowsPast32767) {
    struct Case {
        double before;
        int digit;
        bool taken;
        double after;
    };
    // A digit is taken if ten times the entry plus the digit stays within 32767: 3276 and 7 give
    // exactly 32767, while 3276 and 8 would give 32768. A refused digit leaves the entry as it
    // was, and even a 0 is refused after 3277, which would become 32770.
    const Case cases[] = {
        {3276, 7, true, 32767},   {3276, 8, false, 3276}, {3277, 0, false, 3277},
        {32767, 0, false, 32767}, {9999, 9, false, 9999}, {0, 9, true, 9},
    };
    for (const Case& c : cases) {
        double entry = c.before;
        EXPECT_EQ(AppendDigit(entry, c.digit), c.taken) << c.before << "+" << c.digit;
        EXPECT_EQ(entry, c.after);
    }
}

// The size limit alone would not stop these: 4 followed by 10 would make 50, and by -1 would make
// 39, both small enough to keep.
TEST(AppendDigit, OnlyDigitsAreTaken) {
    double entry = 4;
    EXPECT_FALSE(AppendDigit(entry, 10));
    EXPECT_FALSE(AppendDigit(entry, -1));
    EXPECT_EQ(entry, 4);
}

TEST(JudgeTry, JudgesTheEntryAndAfterwardsTheNextDigitStartsANewNumber) {
    GameState game = RoundAtLevelOne();
    double entry = 0;
    AppendDigit(entry, 4);
    AppendDigit(entry, 2);
    EXPECT_EQ(JudgeTry(game, entry).outcome, Outcome::Miss);
    EXPECT_EQ(game.lastTry, 42);
    EXPECT_EQ(entry, 0);
    // The first miss lowered only the high end, to 42, so 0 is still in range.
    EXPECT_EQ(JudgeTry(game, entry).outcome, Outcome::Miss);
    EXPECT_EQ(game.lastTry, 0) << "submitting right after a judgement submits 0";
    AppendDigit(entry, 7);
    EXPECT_EQ(EntryText(entry), "7");
}

TEST(JudgeTry, TheLargestEntryIsOutOfRangeInPlay) {
    GameState game = RoundAtLevelOne();
    double entry = 0;
    // The fifth digit reaches 32767 and the closing 9 is refused.
    for (int d : {3, 2, 7, 6, 7, 9}) {
        AppendDigit(entry, d);
    }
    EXPECT_EQ(entry, 32767);
    const Judgement j = JudgeTry(game, entry);
    EXPECT_EQ(j.outcome, Outcome::OutOfRange);
    EXPECT_TRUE(j.aboveHundred);
    EXPECT_EQ(game.lastTry, 32767);
}

} // namespace
} // namespace kivra
