// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A round played the way a player plays it, with mouse clicks and key
// presses: the keypad, DEL, the submit button and the "+" key, the command
// buttons, and the keys that must do nothing.

#include "MainWindowFixture.h"

namespace kivra::test {
namespace {

using PlayTest = MainWindowTest;

QStringList Sounds(const std::vector<QString>& sounds) {
    return QStringList(sounds.begin(), sounds.end());
}

TEST_F(PlayTest, KeypadBuildsTheNumberDigitByDigitAndDelClearsIt) {
    QStringList shown;
    for (const char* name : {"Cmd0", "Cmd0", "Cmd4", "cmd2"}) {
        Click(name);
        shown << Label("Label5")->text();
    }
    EXPECT_EQ(shown, (QStringList{"0", "0", "4", "42"}));
    EXPECT_EQ(window->Entry(), 42);

    Click("Cmddel");
    EXPECT_EQ(Label("Label5")->text(), QString());
    EXPECT_EQ(window->Entry(), 0);
    Click("Cmd5");
    EXPECT_EQ(Label("Label5")->text(), QStringLiteral("5"));
}

TEST_F(PlayTest, DigitThatWouldPassTheLargestAttemptIsRefusedAndTheDisplayStays) {
    Key(32767);
    Click("Cmd8");
    EXPECT_EQ(window->Entry(), 32767);
    EXPECT_EQ(Label("Label5")->text(), QStringLiteral("32767"));
}

TEST_F(PlayTest, RoundIsPlayedThroughToAWinAndThenALoss) {
    // hidden number 40, range 0 to 100, 10 chances
    Submit(30);
    EXPECT_EQ(Label("txtfrmto")->text(), QStringLiteral("FROM  30  TO  100"));
    EXPECT_EQ(Label("Label1")->text(), QStringLiteral("Try Again"));
    EXPECT_EQ(Label("txtch")->text(), QStringLiteral("9"));
    EXPECT_EQ(Label("Label5")->text(), QStringLiteral("30")); // the attempt stays on show
    EXPECT_EQ(window->Entry(), 0);

    // from the other end, submitted with "+" while a left-column button has the focus
    Key(50);
    Button("cmdopen")->setFocus();
    QTest::keyClick(Button("cmdopen"), '+');
    EXPECT_EQ(Label("txtfrmto")->text(), QStringLiteral("FROM  30  TO  50"));
    EXPECT_EQ(Label("txtch")->text(), QStringLiteral("8"));
    EXPECT_TRUE(services.fileRequests.empty()); // "+" did not press OPEN

    Submit(20);
    EXPECT_EQ(Label("Label1")->text(), QStringLiteral("Invalid Number"));
    EXPECT_EQ(Label("txtch")->text(), QStringLiteral("8")); // not refreshed
    EXPECT_EQ(Label("Label5")->text(), QStringLiteral("20"));
    EXPECT_EQ(game.tries, 3);

    services.now = TimeFor(60);
    Submit(40);
    EXPECT_EQ(Label("Label1")->text(), QStringLiteral("You're Right"));
    EXPECT_TRUE(Label("Image3")->isVisible());
    EXPECT_EQ(Label("txtch")->text(), QStringLiteral("10"));
    EXPECT_EQ(Label("txtfrmto")->text(), QStringLiteral("FROM  0  TO  100"));
    EXPECT_EQ(Label("Label5")->text(), QString());
    EXPECT_EQ(game.rounds, 1);
    EXPECT_EQ(game.score, Number(20));
    EXPECT_EQ(game.target, 60); // the next round was started

    // ten attempts of 0 use up the chances of the next round
    services.now = TimeFor(7);
    for (int i = 0; i < 9; ++i)
        Click("cmdg");
    EXPECT_EQ(Label("txtch")->text(), QStringLiteral("1"));
    Key(5);
    Click("cmdg");
    EXPECT_EQ(Label("Label1")->text(), QStringLiteral("You Lose This Game!!"));
    EXPECT_EQ(Label("txtfrmto")->text(), QStringLiteral("FROM  0  TO  100"));
    EXPECT_EQ(Label("Label5")->text(), QString());
    EXPECT_EQ(Label("txtch")->text(), QStringLiteral("10"));
    EXPECT_EQ(game.rounds, 2);
    EXPECT_EQ(game.score, Number(20));
    EXPECT_EQ(game.target, 7);

    QStringList expected{"wrong.wav", "wrong.wav", "right.wav"};
    for (int i = 0; i < 9; ++i)
        expected << "wrong.wav";
    expected << "lose.wav";
    EXPECT_EQ(Sounds(services.sounds), expected);
    EXPECT_EQ(services.soundPaths.front(), services.programFolder + "/wrong.wav");
}

TEST_F(PlayTest, PlusSubmitsFromEveryButtonAndFromTheNumberPad) {
    std::int16_t tries = game.tries;
    for (const char* name : {"cmdopen", "cmdSave", "Command3", "cmd2", "Cmd8", "Cmd9", "Cmd0", "cmd3", "Cmd5",
                             "Cmd6", "Cmd7", "Cmd4", "cmd1", "Cmddel", "cmdg", "Command1"}) {
        SCOPED_TRACE(name);
        if (game.tries == game.chances - 1)
            game.tries = 0; // stay inside the round
        tries = game.tries;
        Button(name)->setFocus();
        QTest::keyClick(Button(name), '+');
        EXPECT_EQ(game.tries, tries + 1);
    }
    tries = game.tries;
    QTest::keyClick(Button("Cmd5"), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(game.tries, tries + 1);
    EXPECT_TRUE(services.fileRequests.empty());
    EXPECT_EQ(services.endProgramCalls, 0);
    EXPECT_EQ(levelWindowOpenings, 0);
}

TEST_F(PlayTest, KeysOtherThanPlusDoNothingButSpacePressesTheFocusedButton) {
    Button("Cmd7")->setFocus();
    for (char key : {'4', '0', '-', 'a', '='})
        QTest::keyClick(Button("Cmd7"), key);
    QTest::keyClick(window.get(), '9');
    EXPECT_EQ(window->Entry(), 0);
    EXPECT_EQ(Label("Label5")->text(), QString());

    QTest::keyClick(Button("Cmd7"), Qt::Key_Space);
    EXPECT_EQ(Label("Label5")->text(), QStringLiteral("7"));
    // no button is the default one, and none takes Escape
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(Button("Cmd7"), key);
    EXPECT_EQ(Label("Label5")->text(), QStringLiteral("7"));
    EXPECT_EQ(game.tries, 0);
    EXPECT_TRUE(services.sounds.empty());
}

TEST_F(PlayTest, NoAndExitEndTheProgram) {
    Click("Command3");
    EXPECT_EQ(services.endProgramCalls, 1);
    window->ShowRoundStart(true); // the prompt shows NO
    Click("cmdno");
    EXPECT_EQ(services.endProgramCalls, 2);
}

TEST_F(PlayTest, ChangeLevelResetsTheGameAndItsDisplaysAndOpensTheLevelWindow) {
    Submit(30);
    services.now = TimeFor(9);
    Submit(40);
    Key(12);
    const Screen before = Look();

    Click("Command1");
    EXPECT_EQ(levelWindowOpenings, 1);
    EXPECT_EQ(game.rounds, 0);
    EXPECT_EQ(game.tries, 0);
    EXPECT_EQ(game.score, Number(0));
    EXPECT_EQ(window->Entry(), 0);
    Screen expected = before;
    expected.range = QStringLiteral("FROM  0  TO  100");
    expected.entry.clear();
    EXPECT_EQ(Look(), expected);
    EXPECT_EQ(game.target, 9); // no round is started
}

} // namespace
} // namespace kivra::test
