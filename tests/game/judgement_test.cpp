// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves how one attempt is judged: it is counted, may narrow the range, and
// yields exactly one outcome, with the state that outcome leaves.

#include "game/Judgement.h"

#include <gtest/gtest.h>

namespace kivra {
namespace {

// Only what a case varies is passed in; tries and score keep their defaults, which the tests take
// to be 0. The rounds argument counts finished rounds, so 4 puts the fifth round in play. The
// casts are there because the state holds these counts in 16 bits.
GameState RoundStart(int target, int chances = 10, int rounds = 0) {
    GameState game;
    game.chances = static_cast<std::int16_t>(chances);
    game.rounds = static_cast<std::int16_t>(rounds);
    game.target = static_cast<std::int16_t>(target);
    game.lowBound = 0;
    game.highBound = Number(100);
    return game;
}

// One attempt with the judgement and the state expected after it. A finished round clears its
// tries, so triesAfter is 0 for the hit and 1 for the other cases, out-of-range ones included.
struct AttemptCase {
    const char* name;
    int attempt;
    Outcome outcome;
    Narrowing narrowing;
    bool aboveHundred;
    int lowBound;
    double highBound;
    int triesAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AttemptCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const AttemptCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstAttempt : public ::testing::TestWithParam<AttemptCase> {};

// Each case is the first attempt of a first round: 10 chances, range 0..100,
// hidden number 40.
TEST_P(FirstAttempt, IsJudgedAndLeavesItsState) {
    const AttemptCase& c = GetParam();
    GameState game = RoundStart(40);
    // JudgeTry takes the entry by reference and clears it, so it needs a variable of its own; the
    // case keeps the attempt for the check against lastTry.
    double entry = c.attempt;
    const Judgement j = JudgeTry(game, entry);
    EXPECT_EQ(j.outcome, c.outcome);
    EXPECT_EQ(j.narrowing, c.narrowing);
    EXPECT_EQ(j.aboveHundred, c.aboveHundred);
    EXPECT_EQ(game.lowBound, c.lowBound);
    EXPECT_EQ(game.highBound.value, c.highBound);
    EXPECT_EQ(game.tries, c.triesAfter);
    EXPECT_EQ(game.lastTry, c.attempt);
    EXPECT_EQ(entry, 0) << "every judgement clears the entry";
}

// The attempts 0 and 100 sit on the ends of the range: both are in range, yet neither moves an
// end. The last argument turns each case's name into part of the test's name, so names must be
// unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstAttempt,
    ::testing::Values(
        AttemptCase{"NothingKeyedIsAMissAtZero", 0, Outcome::Miss, Narrowing::Unchanged, false, 0, 100, 1},
        AttemptCase{"BelowTheTargetRaisesTheLowEnd", 30, Outcome::Miss, Narrowing::LowBoundRaised, false, 30,
                    100, 1},
        AttemptCase{"AboveTheTargetLowersTheHighEnd", 50, Outcome::Miss, Narrowing::HighBoundLowered, false,
                    0, 50, 1},
        AttemptCase{"TheHighEndItselfIsInRangeAndNarrowsNothing", 100, Outcome::Miss, Narrowing::Unchanged,
                    false, 0, 100, 1},
        AttemptCase{"AboveAHundredIsReportedAndOutOfRange", 150, Outcome::OutOfRange, Narrowing::Unchanged,
                    true, 0, 100, 1},
        AttemptCase{"TheLargestEntry", 32767, Outcome::OutOfRange, Narrowing::Unchanged, true, 0, 100, 1},
        AttemptCase{"AHitWinsTheRound", 40, Outcome::RoundWon, Narrowing::Unchanged, false, 0, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One state runs through all five attempts, so each is judged against the range that the earlier
// ones left. The entry is set anew each time because every judgement clears it.
TEST(JudgeTry, AWorkedRoundFromStartToHit) {
    GameState game = RoundStart(40);
    double entry = 30;
    EXPECT_EQ(JudgeTry(game, entry).narrowing, Narrowing::LowBoundRaised);
    entry = 50;
    EXPECT_EQ(JudgeTry(game, entry).narrowing, Narrowing::HighBoundLowered);
    EXPECT_EQ(game.lowBound, 30);
    EXPECT_EQ(game.highBound, Number(50));
    // In the opening range of 0..100 an attempt of 20 would be a plain miss; it is out of range
    // here only because the low end now stands at 30.
    entry = 20;
    EXPECT_EQ(JudgeTry(game, entry).outcome, Outcome::OutOfRange);
    entry = 0;
    EXPECT_EQ(JudgeTry(game, entry).outcome, Outcome::OutOfRange) << "0 is below a raised low end";
    EXPECT_EQ(game.tries, 4) << "out-of-range attempts count too";
    entry = 40;
    const Judgement won = JudgeTry(game, entry);
    EXPECT_EQ(won.outcome, Outcome::RoundWon);
    EXPECT_TRUE(NextRoundDue(won));
    EXPECT_EQ(game.rounds, 1);
    EXPECT_EQ(game.tries, 0);
    // A hit on the fifth attempt earns the same 20 points as one on the first.
    EXPECT_EQ(game.score, Number(20));
}

// With 4 of 5 chances used, this attempt is the last. If a bound counted as outside the range, the
// result would be OutOfRange and the round would go on.
TEST(JudgeTry, AnAttemptEqualToABoundIsInRangeAndLosesOnTheLastChance) {
    GameState game = RoundStart(40, 5);
    game.lowBound = 30;
    game.tries = 4;
    double entry = 30;
    const Judgement j = JudgeTry(game, entry);
    EXPECT_EQ(j.outcome, Outcome::RoundLost);
    EXPECT_EQ(j.narrowing, Narrowing::Unchanged);
    EXPECT_TRUE(NextRoundDue(j));
    EXPECT_EQ(game.rounds, 1);
    EXPECT_EQ(game.tries, 0);
    EXPECT_EQ(game.score, Number(0));
}

// The hit brings the tries to 5 of 5, so it has to be recognised before the spent chances are, or
// the round would count as lost.
TEST(JudgeTry, AHitWithTheLastChanceWins) {
    GameState game = RoundStart(40, 5);
    game.tries = 4;
    double entry = 40;
    EXPECT_EQ(JudgeTry(game, entry).outcome, Outcome::RoundWon);
}

TEST(JudgeTry, TheFifthRoundEndsTheGameEitherWay) {
    // Four rounds are already finished, so this hit completes the fifth: the score goes from 60 to
    // 80 and the round count returns to 0 instead of reaching 5.
    GameState won = RoundStart(40, 5, 4);
    won.score = Number(60);
    double entry = 40;
    const Judgement w = JudgeTry(won, entry);
    EXPECT_EQ(w.outcome, Outcome::GameOver);
    EXPECT_EQ(w.cause, GameOverCause::FifthRoundWon);
    EXPECT_FALSE(NextRoundDue(w));
    EXPECT_EQ(won.score, Number(80)) << "the prompt reads a score that holds the fifth round's points";
    EXPECT_EQ(won.rounds, 0);
    EXPECT_EQ(won.tries, 0);

    // Level 3, fifth round, five in-range misses.
    GameState lost = RoundStart(40, 5, 4);
    lost.score = Number(60);
    // The order matters, as each attempt must fall inside the range left by those before it: 10
    // and 90 leave 10..90, 20 and 80 leave 20..80, and 30 raises the low end once more. An attempt
    // outside would give OutOfRange, and the fifth would then not be the one that ends the game.
    const int attempts[] = {10, 90, 20, 80, 30};
    for (int i = 0; i < 5; ++i) {
        entry = attempts[i];
        const Judgement j = JudgeTry(lost, entry);
        if (i < 4) {
            EXPECT_EQ(j.outcome, Outcome::Miss) << i;
        } else {
            EXPECT_EQ(j.outcome, Outcome::GameOver);
            EXPECT_EQ(j.cause, GameOverCause::FifthRoundLost);
        }
    }
    EXPECT_EQ(lost.rounds, 0);
    EXPECT_EQ(lost.tries, 0);
    EXPECT_EQ(lost.score, Number(60));
    EXPECT_EQ(lost.target, 40) << "the finished round's hidden number and range stay";
    EXPECT_EQ(lost.lowBound, 30);
    EXPECT_EQ(lost.highBound, Number(80));
}

TEST(JudgeTry, AfterTheGameEndsAttemptsAreJudgedAgainstTheFinishedRound) {
    GameState game = RoundStart(40, 5, 4);
    game.score = Number(60);
    double entry = 40;
    JudgeTry(game, entry);
    // The first judgement cleared the entry, so 40 has to be keyed again. The hidden number is
    // still 40 and the round count restarted at 0, so this hit is an ordinary win that brings the
    // count to 1 and the score from 80 to 100.
    entry = 40;
    EXPECT_EQ(JudgeTry(game, entry).outcome, Outcome::RoundWon);
    EXPECT_EQ(game.rounds, 1);
    EXPECT_EQ(game.score, Number(100));
}

// An out-of-range attempt on the last chance counts without ending the round;
// the round must then end at the next in-range miss, not run on below zero.
TEST(JudgeTry, ARoundCannotOutliveItsChances) {
    GameState game = RoundStart(40, 5);
    game.tries = 4;
    double entry = 150;
    EXPECT_EQ(JudgeTry(game, entry).outcome, Outcome::OutOfRange);
    EXPECT_EQ(game.tries, 5);
    // This is the sixth try of five, so the loss must be decided by the tries having reached or
    // passed the chances; a test for equality alone would miss it.
    entry = 10;
    EXPECT_EQ(JudgeTry(game, entry).outcome, Outcome::RoundLost);
    EXPECT_EQ(game.tries, 0);

    GameState saved = RoundStart(40, 5);
    saved.tries = 9; // a saved game already past its chances
    entry = 10;
    EXPECT_EQ(JudgeTry(saved, entry).outcome, Outcome::RoundLost);
}

// The report of an attempt above a hundred does not depend on the outcome: 130 is in range under
// an upper end of 150, and 120 wins, yet both are reported.
TEST(JudgeTry, ASavedUpperEndAboveAHundredIsComparedAsANumber) {
    GameState game = RoundStart(120, 10);
    game.highBound = NumberFromText("150").value();
    double entry = 130;
    Judgement j = JudgeTry(game, entry);
    EXPECT_EQ(j.outcome, Outcome::Miss);
    EXPECT_EQ(j.narrowing, Narrowing::HighBoundLowered);
    EXPECT_TRUE(j.aboveHundred);
    EXPECT_EQ(game.highBound, Number(130)) << "a narrowing stores a number";
    entry = 120;
    j = JudgeTry(game, entry);
    EXPECT_EQ(j.outcome, Outcome::RoundWon);
    EXPECT_TRUE(j.aboveHundred);
}

TEST(JudgeTry, ATextUpperEndIsNeverComparedAsText) {
    GameState game = RoundStart(50, 10);
    game.highBound = NumberFromText("100").value();
    // As text, "99" and "12" both sort after "100", because 9 is above 1 and 2 is above 0 at the
    // first differing character. A text comparison would put both attempts out of range.
    for (int attempt : {99, 12}) {
        double entry = attempt;
        // Each attempt gets a fresh copy, since the miss at 99 replaces the text upper end with a
        // number and the second attempt would no longer test it.
        GameState g = game;
        EXPECT_EQ(JudgeTry(g, entry).outcome, Outcome::Miss) << attempt;
    }
}

TEST(JudgeTry, ATextScoreTakesItsPointsAsANumber) {
    GameState game = RoundStart(40, 10);
    game.score = NumberFromText("40").value();
    double entry = 40;
    JudgeTry(game, entry);
    // Joined as text, 40 and 20 would have given 4020.
    EXPECT_EQ(game.score, Number(60));

    GameState empty = RoundStart(40, 10);
    empty.score = NumberFromText("").value();
    entry = 40;
    JudgeTry(empty, entry);
    EXPECT_EQ(empty.score, Number(20)) << "the empty score counts as 0";
}

TEST(JudgeTry, CountsFromASavedGameNeverWrap) {
    // The counts stop at 32767, the most 16 bits hold. A round count this far past five still
    // gives an ordinary win, not the end of the game.
    GameState game = RoundStart(40, 32767);
    game.tries = 32767;
    game.rounds = 32767;
    double entry = 40;
    EXPECT_EQ(JudgeTry(game, entry).outcome, Outcome::RoundWon);
    EXPECT_EQ(game.rounds, 32767);
    EXPECT_EQ(game.tries, 0);

    // A wrapped count would fall below the chances and let the round run on.
    GameState spent = RoundStart(40, 10);
    spent.tries = 32767;
    entry = 30;
    EXPECT_EQ(JudgeTry(spent, entry).outcome, Outcome::RoundLost);
    EXPECT_EQ(spent.tries, 0);
}

// Only an edited saved game puts the hidden number outside the range; an
// attempt on a bound is then in range but must not move that bound inward.
TEST(JudgeTry, AHiddenNumberOutsideTheRangeLetsABoundNarrowNothing) {
    struct Case {
        int target, lowBound, highBound, attempt;
    };
    // Attempt 50 lies below the hidden 60 and would raise the low end to 50, leaving 50..50;
    // attempt 30 lies above the hidden 20 and would lower the high end to 30, leaving 30..30.
    // Neither end may move.
    for (const Case c : {Case{60, 0, 50, 50}, Case{20, 30, 100, 30}}) {
        SCOPED_TRACE(::testing::Message() << "hidden " << c.target << ", attempt " << c.attempt);
        GameState game = RoundStart(c.target);
        game.lowBound = static_cast<std::int16_t>(c.lowBound);
        game.highBound = Number(c.highBound);
        double entry = c.attempt;
        const Judgement j = JudgeTry(game, entry);
        EXPECT_EQ(j.outcome, Outcome::Miss);
        EXPECT_EQ(j.narrowing, Narrowing::Unchanged);
        EXPECT_EQ(game.lowBound, c.lowBound);
        EXPECT_EQ(game.highBound, Number(c.highBound));
    }
}

} // namespace
} // namespace kivra
