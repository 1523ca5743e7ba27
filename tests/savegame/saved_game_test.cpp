// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves the saved game's seven lines byte for byte: what is written, what is
// read back, and which faulty lines are refused with which message.

#include "savegame/SavedGame.h"

#include "GameStates.h"
#include "Messages.h"

#include "game/GameState.h"
#include "game/Judgement.h"
#include "game/Round.h"

#include <gtest/gtest.h>

#include <string>

namespace kivra {
namespace {

using namespace std::string_literals;
using test::Before;
using test::Saved;
using test::Text;
using test::With;

// ---------------------------------------------------------------- writing

struct WriteCase {
    // Becomes the suffix of the test's name through the lambda at the end of the instantiation, so
    // it must be unique within the suite and hold only characters GoogleTest accepts in a name.
    std::string name;
    // The seven values in the order of the file's lines: rounds, tries, score, lower end, upper
    // end, hidden number, chances. Score and upper end are given as a Number or as a Text, which
    // pairs the characters with their value.
    Saved state;
    // The whole file, not an excerpt, since the test compares for equality.
    std::string bytes;
};

// Adds nothing to the base class; it only ties the suite's name to its parameter type.
class WriteSavedGameTest : public ::testing::TestWithParam<WriteCase> {};

// Each state comes out as exactly these bytes: numbers in plain decimal,
// texts byte for byte, CR LF after every line including the seventh.
TEST_P(WriteSavedGameTest, WritesExactlyTheseBytes) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(WriteSavedGame(With(Before(), c.state)), c.bytes);
}

// The Text cases tell the two halves of a text apart: Text(" 040 ", 40) must come out as " 040 "
// with both blanks, so a writer that formatted the value 40 would fail. Bytes outside ASCII, such
// as \xE9 and \xFF, must pass through without any conversion of encoding. The extremes put -32768
// and 32767 at both ends of the file, to show that signs and five-digit counts are written in
// full.
INSTANTIATE_TEST_SUITE_P(
    States, WriteSavedGameTest,
    ::testing::Values(
        WriteCase{"WorkedExample", {2, 3, Number(40), 12, Number(57), 35, 8}, test::kWorkedExample},
        WriteCase{"SecondExample", {0, 0, Number(0), 0, Number(100), 23, 5}, test::kSecondExample},
        WriteCase{"TextsKeepLeadingZerosAndBlanks",
                  {2, 3, Text(" 040 ", 40), 12, Text("057", 57), 35, 8},
                  "2\r\n3\r\n 040 \r\n12\r\n057\r\n35\r\n8\r\n"},
        WriteCase{"TextsGoOutByteForByte",
                  {0, 0, Text("4\xE9", 4), 0, Text("\xFF\x01", 1), 0, 0},
                  "0\r\n0\r\n4\xE9\r\n0\r\n\xFF\x01\r\n0\r\n0\r\n"},
        WriteCase{"ScoreNumberAfterAWonRound",
                  {3, 0, Number(60), 0, Number(100), 7, 10},
                  "3\r\n0\r\n60\r\n0\r\n100\r\n7\r\n10\r\n"},
        WriteCase{"SixteenBitExtremes",
                  {-32768, 32767, Number(-20), -1, Number(0), 32767, -32768},
                  "-32768\r\n32767\r\n-20\r\n-1\r\n0\r\n32767\r\n-32768\r\n"}),
    [](const auto& info) { return info.param.name; });

// The file's length is the seven values' character counts plus 14.
TEST(WriteSavedGame, WorkedExamplesHaveTheirByteCounts) {
    // The values 2, 3, 40, 12, 57, 35 and 8 take 1+1+2+2+2+2+1 = 11 characters, and seven CR LF
    // pairs add 14, which gives 25.
    EXPECT_EQ(WriteSavedGame(With(Before(), {2, 3, Number(40), 12, Number(57), 35, 8})).size(), 25u);
    // Here the values take 1+1+1+1+3+2+1 = 10 characters, and 10 + 14 = 24.
    EXPECT_EQ(WriteSavedGame(With(Before(), {0, 0, Number(0), 0, Number(100), 23, 5})).size(), 24u);
}

// ---------------------------------------------------------------- accepted files

struct AcceptCase {
    std::string name;
    std::string bytes;
    // What reading must give, which can look different from the bytes: a count written as "012" is
    // expected as 12, while a score or upper end keeps its characters.
    Saved state;
};

// Two tests share this fixture, so a case added below is checked for its values and also for its
// round trip.
class AcceptedFileTest : public ::testing::TestWithParam<AcceptCase> {};

// The file gives exactly these seven variables and leaves `lastTry` alone.
TEST_P(AcceptedFileTest, GivesThisState) {
    const AcceptCase& c = GetParam();
    // Starting from a filled state rather than an empty one lets the comparison below notice a
    // variable that reading wrongly changed or failed to set.
    GameState game = Before();
    const std::optional<ReadError> error = ReadSavedGame(c.bytes, game);
    // The streamed message is evaluated only when the assertion fails, so the optional is
    // dereferenced only when it holds an error.
    ASSERT_FALSE(error) << test::Message(*error);
    EXPECT_EQ(game, With(Before(), c.state));
}

// Written again and read back, the file gives the same variables.
TEST_P(AcceptedFileTest, RoundTripsThroughWriting) {
    const AcceptCase& c = GetParam();
    GameState first = Before();
    ASSERT_FALSE(ReadSavedGame(c.bytes, first));
    // This may differ from the case's own bytes: line ends become CR LF, "00032767" becomes
    // "32767", "-0" becomes "0", and anything after the seventh line is gone. That is why the test
    // compares the two states and the two written files, and never the written file with the
    // input.
    const std::string written = WriteSavedGame(first);
    GameState second = Before();
    const std::optional<ReadError> error = ReadSavedGame(written, second);
    ASSERT_FALSE(error) << test::Message(*error);
    EXPECT_EQ(second, first);
    // One pass through the writer settles the form, and further saves must not change it.
    EXPECT_EQ(WriteSavedGame(second), written);
}

// The same values as the worked example of the writing tests, but with score and upper end as
// texts, because reading keeps the characters of those two lines.
const Saved kExample{2, 3, Text("40", 40), 12, Text("57", 57), 35, 8};

// Line ends may be CR LF, LF or CR, even mixed in one file, and the last one may be absent. The
// junk case needs the s suffix: without it the string would stop at the embedded zero byte and the
// bytes after it would not be tested. An empty score line counts as 0 but stays an empty text. The
// longest line is padded with kMaxSavedGameLineLength - 2 zeros before "40", so it meets the limit
// exactly.
INSTANTIATE_TEST_SUITE_P(
    Files, AcceptedFileTest,
    ::testing::Values(
        AcceptCase{"WorkedExample", test::kWorkedExample, kExample},
        AcceptCase{"SecondExample", test::kSecondExample, {0, 0, Text("0", 0), 0, Text("100", 100), 23, 5}},
        AcceptCase{"LineFeedEnds", "2\n3\n40\n12\n57\n35\n8\n", kExample},
        AcceptCase{"CarriageReturnEnds", "2\r3\r40\r12\r57\r35\r8\r", kExample},
        AcceptCase{"MixedEnds", "2\r\n3\n40\r12\r\n57\n35\r8", kExample},
        AcceptCase{"SeventhLineWithoutEnd", "2\r\n3\r\n40\r\n12\r\n57\r\n35\r\n8", kExample},
        AcceptCase{"SeventhLineEndedByCarriageReturnAlone", "2\r\n3\r\n40\r\n12\r\n57\r\n35\r\n8\r",
                   kExample},
        AcceptCase{"JunkAfterTheSeventhLineIsNeverRead",
                   "2\r\n3\r\n40\r\n12\r\n57\r\n35\r\n8\r\nnot a number\r\n\0\xFF"s + std::string(10000, 'x'),
                   kExample},
        AcceptCase{"LeadingZeros",
                   "2\r\n3\r\n40\r\n012\r\n057\r\n35\r\n8\r\n",
                   {2, 3, Text("40", 40), 12, Text("057", 57), 35, 8}},
        AcceptCase{"EmptyScoreLine",
                   "2\r\n3\r\n\r\n12\r\n57\r\n35\r\n8\r\n",
                   {2, 3, Text("", 0), 12, Text("57", 57), 35, 8}},
        AcceptCase{"EmptyScoreLineBetweenLineFeeds",
                   "2\n3\n\n12\n57\n35\n8\n",
                   {2, 3, Text("", 0), 12, Text("57", 57), 35, 8}},
        AcceptCase{"TextsKeepBlanksSignsAndFractions",
                   "2\r\n3\r\n 40 \r\n12\r\n+57.50\t\r\n35\r\n8\r\n",
                   {2, 3, Text(" 40 ", 40), 12, Text("+57.50\t", 57.5), 35, 8}},
        AcceptCase{"SixteenBitExtremes",
                   "-32768\r\n32767\r\n-20\r\n-0\r\n-1\r\n00032767\r\n-00032768\r\n",
                   {-32768, 32767, Text("-20", -20), 0, Text("-1", -1), 32767, -32768}},
        AcceptCase{"ValuesPlayNeverMakes",
                   "9\r\n12\r\n7\r\n80\r\n20\r\n500\r\n0\r\n",
                   {9, 12, Text("7", 7), 80, Text("20", 20), 500, 0}},
        AcceptCase{"LongestLineAllowed",
                   "2\r\n3\r\n"s + std::string(kMaxSavedGameLineLength - 2, '0') +
                       "40\r\n12\r\n57\r\n35\r\n8\r\n",
                   {2, 3, Text(std::string(kMaxSavedGameLineLength - 2, '0') + "40", 40), 12, Text("57", 57),
                    35, 8}}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- refused files

struct RefuseCase {
    std::string name;
    std::string bytes;
    // Counted from 1. When the file ends too early it is the first line that is absent, so three
    // lines give 4 and an empty file gives 1.
    int line;
    std::string message; // the whole message, or a part that names what was expected
};

// Each case checks the line, the message and the untouched game together.
class RefusedFileTest : public ::testing::TestWithParam<RefuseCase> {};

// The file is refused at this line with a message that says what was
// expected, and the game is left exactly as it was.
TEST_P(RefusedFileTest, IsRefusedAndChangesNothing) {
    const RefuseCase& c = GetParam();
    GameState game = Before();
    const std::optional<ReadError> error = ReadSavedGame(c.bytes, game);
    // Must be an ASSERT, because the lines below dereference the error and the test has to stop
    // here if there is none.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, c.line);
    // Searches instead of comparing, so that a case may give only the telling part of a long
    // message. An empty string would match everything, so each case needs some text.
    EXPECT_NE(test::Message(*error).find(c.message), std::string::npos) << test::Message(*error);
    EXPECT_EQ(game, Before());
}

// Builds the file of kWorkedExample with one line replaced by `text`.
std::string ExampleWithLine(int line, const std::string& text) {
    const char* lines[] = {"2", "3", "40", "12", "57", "35", "8"};
    std::string bytes;
    for (int n = 1; n <= 7; ++n) {
        // `line` counts from 1 and the array from 0. ExampleWithLine(4, "12a") puts "12a" where
        // "12" stood and keeps the other six lines; a number outside 1 to 7 would give the plain
        // example.
        bytes += n == line ? text : lines[n - 1];
        bytes += "\r\n";
    }
    return bytes;
}

const std::string kWhole = "but it must be a whole number from -32768 to 32767.";

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(
        RefuseCase{"Empty", "", 1, "The file is empty, but a saved KIVRA game has 7 lines."},
        RefuseCase{"OneLine", "2", 2, "The file has only 1 line, but a saved KIVRA game has 7 lines."},
        RefuseCase{"ThreeLines", "2\r\n3\r\n40\r\n", 4, "The file has only 3 lines, but"},
        RefuseCase{"SixLinesEnded", "2\r\n3\r\n40\r\n12\r\n57\r\n35\r\n", 7,
                   "The file has only 6 lines, but"},
        RefuseCase{"LineFeedThenCarriageReturnAreTwoEnds", "2\n\r3\r\n40\r\n12\r\n57\r\n35\r\n8\r\n", 2,
                   "Line 2 is empty, " + kWhole},
        RefuseCase{"LetterInACount", ExampleWithLine(4, "12a"), 4,
                   "Line 4 holds \"12a\", but it must be a whole number from -32768 to 32767."},
        RefuseCase{"BlankAfterACount", ExampleWithLine(1, "2 "), 1, "Line 1 holds \"2 \", " + kWhole},
        RefuseCase{"BlankBeforeACount", ExampleWithLine(2, " 3"), 2, "Line 2 holds \" 3\", " + kWhole},
        RefuseCase{"PlusSign", ExampleWithLine(6, "+35"), 6, "Line 6 holds \"+35\", " + kWhole},
        RefuseCase{"Fraction", ExampleWithLine(7, "8.0"), 7, "Line 7 holds \"8.0\", " + kWhole},
        RefuseCase{"MinusAlone", ExampleWithLine(7, "-"), 7, "Line 7 holds \"-\", " + kWhole},
        RefuseCase{"EmptyCount", ExampleWithLine(6, ""), 6, "Line 6 is empty, " + kWhole},
        RefuseCase{"AboveTheRange", ExampleWithLine(1, "32768"), 1, "Line 1 holds \"32768\", " + kWhole},
        RefuseCase{"BelowTheRange", ExampleWithLine(2, "-32769"), 2, "Line 2 holds \"-32769\", " + kWhole},
        RefuseCase{"FarAboveTheRange", ExampleWithLine(4, "100000000000000000000"), 4, kWhole},
        RefuseCase{"ScoreNotANumber", ExampleWithLine(3, "4 0"), 3,
                   "Line 3 holds \"4 0\", but it must be a number such as 40, or empty."},
        RefuseCase{"ScoreTooLargeToCount", ExampleWithLine(3, std::string(400, '9')), 3,
                   "but it must be a number such as 40, or empty."},
        RefuseCase{"UpperEndEmpty", ExampleWithLine(5, ""), 5,
                   "Line 5 is empty, but it must be a number such as 100."},
        RefuseCase{"UpperEndNotANumber", ExampleWithLine(5, "1e2"), 5,
                   "Line 5 holds \"1e2\", but it must be a number such as 100."},
        RefuseCase{"FirstFaultInLineOrder", ExampleWithLine(6, "x").replace(0, 1, "y"), 1,
                   "Line 1 holds \"y\""},
        RefuseCase{"UnprintableBytesShownSafely", ExampleWithLine(2, "\x01\"\\\xFF"), 2,
                   "Line 2 holds \"\\x01\\\"\\\\\\xFF\", " + kWhole},
        RefuseCase{"LongLineShownShortened", ExampleWithLine(1, std::string(100, '7')), 1,
                   "Line 1 holds \"" + std::string(40, '7') + "...\", " + kWhole},
        RefuseCase{"LineTooLong", ExampleWithLine(3, std::string(kMaxSavedGameLineLength + 1, '0')), 3,
                   "The file does not look like a saved KIVRA game: line 3 is longer than 512 characters."},
        RefuseCase{"BinaryZeros", std::string(kMaxSavedGameBytes, '\0'), 1,
                   "The file does not look like a saved KIVRA game: line 1 is longer than 512 characters."}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- a game in play

// A game played by the rules, saved and read back, holds the same values and
// shows the same texts, and saving it again gives the same bytes.
TEST(SavedGameRoundTrip, GameInPlayReadsBackAndWritesTheSameBytes) {
    GameState played;
    SetLevel(played, 2);
    // A fixed time of day instead of the real clock keeps the hidden number the same in every run.
    StartRound(played, [] { return TimeOfDay{12, 10, 44}; });
    double entry = 30;
    JudgeTry(played, entry);
    entry = 3;
    JudgeTry(played, entry);
    // Makes sure that the game is saved in the middle of a round; a try that ended the round would
    // have set the count back to 0.
    ASSERT_EQ(played.tries, 2);

    const std::string written = WriteSavedGame(played);
    // Filled with other values first, so that agreement with `played` has to come from the file.
    GameState read = Before();
    ASSERT_FALSE(ReadSavedGame(written, read));

    EXPECT_EQ(read.rounds, played.rounds);
    EXPECT_EQ(read.tries, played.tries);
    // Value and shown text are compared one by one, not the whole object, because a score saved as
    // a number comes back as a text.
    EXPECT_EQ(read.score.value, played.score.value);
    EXPECT_EQ(TextForm(read.score), TextForm(played.score));
    EXPECT_EQ(read.lowBound, played.lowBound);
    EXPECT_EQ(read.highBound.value, played.highBound.value);
    EXPECT_EQ(TextForm(read.highBound), TextForm(played.highBound));
    EXPECT_EQ(read.target, played.target);
    EXPECT_EQ(read.chances, played.chances);
    EXPECT_EQ(WriteSavedGame(read), written);
}

// A score read as the text "40" becomes the number 60 after a won round, and
// is then written as "60".
TEST(SavedGameRoundTrip, ScoreTextBecomesANumberAfterAWonRound) {
    GameState game = Before();
    ASSERT_FALSE(ReadSavedGame(test::kWorkedExample, game));
    EXPECT_EQ(WriteSavedGame(game), test::kWorkedExample);
    // Entering the hidden number wins the round. The example has 2 rounds behind it, so this is
    // the third and the game goes on, with the score at 40 + 20 = 60.
    double entry = game.target;
    JudgeTry(game, entry);
    EXPECT_EQ(game.score, Number(60));
    // The line ends on both sides make sure that "60" fills a whole line and is not part of a
    // longer number.
    EXPECT_NE(WriteSavedGame(game).find("\r\n60\r\n"), std::string::npos);
}

} // namespace
} // namespace kivra
