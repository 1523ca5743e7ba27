// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that SAVE and OPEN change the game only on success, turn an empty
// score into 0 on saving, and leave after OPEN the range and chances that
// the window shows.

#include "savegame/SaveOpenCommands.h"

#include "GameStates.h"
#include "Messages.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kivra {
namespace {

using test::Before;
using test::Saved;
using test::Text;
using test::With;

class SaveOpenCommandsTest : public test::TempFolderTest {};

// ---------------------------------------------------------------- SAVE

// A score holding the empty text is saved as "0" and becomes the number 0;
// nothing else in the game changes.
TEST_F(SaveOpenCommandsTest, SaveTurnsAnEmptyScoreIntoZero) {
    GameState game = With(Before(), {2, 3, Text("", 0), 12, Text("57", 57), 35, 8});
    GameState expected = game;
    expected.score = Number(0);

    const std::optional<FileError> error = SaveGameToFile(Path("game.kvr"), game);
    ASSERT_FALSE(error) << test::Message(*error);
    EXPECT_EQ(game, expected);
    EXPECT_EQ(ReadFile(Path("game.kvr")), "2\r\n3\r\n0\r\n12\r\n57\r\n35\r\n8\r\n");
}

// A failed save leaves the game unchanged, the empty score included.
TEST_F(SaveOpenCommandsTest, FailedSaveKeepsTheEmptyScore) {
    GameState game = With(Before(), {2, 3, Text("", 0), 12, Text("57", 57), 35, 8});
    const GameState before = game;
    const std::optional<FileError> error = SaveGameToFile(Path("missing/game.kvr"), game);
    ASSERT_TRUE(error);
    EXPECT_EQ(game, before);
}

// A score that holds a text other than the empty one stays that text, also
// a text that reads as 0.
TEST_F(SaveOpenCommandsTest, SaveKeepsOtherScoreTexts) {
    for (const NumberOrText& score : {Text("040", 40), Text("00", 0), Text("-0", 0)}) {
        SCOPED_TRACE(*score.text);
        GameState game = With(Before(), {2, 3, score, 12, Text("057", 57), 35, 8});
        const GameState before = game;
        ASSERT_FALSE(SaveGameToFile(Path("game.kvr"), game));
        EXPECT_EQ(game, before);
        EXPECT_EQ(ReadFile(Path("game.kvr")), "2\r\n3\r\n" + *score.text + "\r\n12\r\n057\r\n35\r\n8\r\n");
    }
}

// ---------------------------------------------------------------- OPEN

struct OpenCase {
    std::string name;
    std::string bytes;
    int lowBound;
    std::string highBound; // as the range display spells it
    std::int32_t chancesLeft;
};

class OpenedRangeTest : public SaveOpenCommandsTest, public ::testing::WithParamInterface<OpenCase> {};

// Opening the file leaves this range and these chances left, and sets the
// entry to 0.
TEST_P(OpenedRangeTest, LeavesThisRangeAndTheseChances) {
    const OpenCase& c = GetParam();
    WriteFile(Path("game.kvr"), c.bytes);
    GameState game = Before();
    double entry = 42;
    const std::optional<FileError> error = OpenGameFromFile(Path("game.kvr"), game, entry);
    ASSERT_FALSE(error) << test::Message(*error);
    EXPECT_EQ(game.lowBound, c.lowBound);
    EXPECT_EQ(TextForm(game.highBound), c.highBound);
    EXPECT_EQ(ChancesLeft(game), c.chancesLeft);
    EXPECT_EQ(entry, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenedRangeTest,
    ::testing::Values(OpenCase{"WorkedExample", test::kWorkedExample, 12, "57", 5},
                      OpenCase{"UpperEndKeepsItsText", "2\r\n3\r\n40\r\n012\r\n057\r\n35\r\n8\r\n", 12, "057",
                               5},
                      OpenCase{"ChancesLeftAboveSixteenBits",
                               "0\r\n-32768\r\n0\r\n-5\r\n 1.50 \r\n0\r\n32767\r\n", -5, " 1.50 ", 65535},
                      OpenCase{"ChancesLeftBelowSixteenBits", "0\r\n32767\r\n0\r\n0\r\n1\r\n0\r\n-32768\r\n",
                               0, "1", -65535}),
    [](const auto& info) { return info.param.name; });

// Opening replaces the seven saved variables and leaves `lastTry` alone.
TEST_F(SaveOpenCommandsTest, OpenReplacesTheSavedVariables) {
    WriteFile(Path("game.kvr"), test::kWorkedExample);
    GameState game = Before();
    double entry = 42;
    ASSERT_FALSE(OpenGameFromFile(Path("game.kvr"), game, entry));
    EXPECT_EQ(game, test::WorkedExampleRead());
}

// A refused file leaves the game and the entry as they were.
TEST_F(SaveOpenCommandsTest, RefusedOpenChangesNothing) {
    WriteFile(Path("game.kvr"), "2\r\n3\r\n40\r\n12\r\n57\r\n35\r\n");
    GameState game = Before();
    double entry = 42;
    const std::optional<FileError> error = OpenGameFromFile(Path("game.kvr"), game, entry);
    ASSERT_TRUE(error);
    ASSERT_TRUE(error->refused);
    EXPECT_EQ(error->refused->line, 7);
    EXPECT_EQ(game, Before());
    EXPECT_EQ(entry, 42);
}

// SAVE and then OPEN of the same file give back the same game variables.
TEST_F(SaveOpenCommandsTest, SaveThenOpenGivesTheSameVariables) {
    GameState saved = With(Before(), {3, 2, Number(60), 30, Text("057", 57), 41, 10});
    ASSERT_FALSE(SaveGameToFile(Path("game.kvr"), saved));

    GameState opened = Before();
    opened.lastTry = 5;
    double entry = 9;
    ASSERT_FALSE(OpenGameFromFile(Path("game.kvr"), opened, entry));
    EXPECT_EQ(opened, With(opened, {3, 2, Text("60", 60), 30, Text("057", 57), 41, 10}));
    EXPECT_EQ(opened.lastTry, 5);
    EXPECT_EQ(TextForm(opened.score), TextForm(saved.score));
}

} // namespace
} // namespace kivra
