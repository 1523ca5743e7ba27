// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player sees and hears after each answer and at the end of a game,
// step by step: the window is looked at while each sound plays, so the order
// of the changes around the sound shows, and nothing else runs meanwhile.

#include "MainWindowFixture.h"

#include <QMetaObject>

namespace kivra::test {
namespace {

using FeedbackTest = MainWindowTest;

// The window right after the round start of the fixture.
Screen Quiet() {
    Screen s;
    s.chances = QStringLiteral("10");
    s.range = QStringLiteral("     FROM 1 TO 100");
    s.saysPoints = 20.25;
    s.entryPoints = 36;
    return s;
}

void Tick(QTimer* timer) {
    // the feedback timer's tick, without waiting two seconds for it
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
}

TEST_F(FeedbackTest, MissShowsTheSadFaceBeforeItsSoundAndTheChancesLeftAfter) {
    Submit(30);

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].sound, QStringLiteral("wrong.wav"));
    Screen during = Quiet();
    during.range = QStringLiteral("FROM  30  TO  100"); // the narrowing comes first
    during.balloonText = during.balloon = during.sad = true;
    during.says = QStringLiteral("Try Again");
    during.entry = QStringLiteral("30");
    EXPECT_EQ(heard[0].screen, during);

    Screen after = during;
    after.timer = true;
    after.chances = QStringLiteral("9");
    EXPECT_EQ(Look(), after);
}

TEST_F(FeedbackTest, OutOfRangeAnswersWithoutSoundOrFaceAndKeepsTheChancesShown) {
    for (int attempt : {150, 20}) {
        SCOPED_TRACE(attempt);
        if (attempt == 20)
            Submit(30); // raises the lower end above 20
        window->HideFeedback();
        const Screen before = Look();
        const std::size_t sounds = services.sounds.size();

        Submit(attempt);
        Screen expected = before;
        expected.balloonText = expected.balloon = expected.timer = true;
        expected.says = QStringLiteral("Invalid Number");
        expected.entry = QString::number(attempt);
        EXPECT_EQ(Look(), expected);
        EXPECT_EQ(services.sounds.size(), sounds);
    }
}

TEST_F(FeedbackTest, WonRoundSmilesOnlyAfterItsSoundAndStartsTheNextRoundAfterThat) {
    Submit(30); // leaves the sad face up: no answer hides a face
    services.now = TimeFor(77);
    const int readsBefore = services.clockReads;
    Submit(40);

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].sound, QStringLiteral("right.wav"));
    Screen during = Quiet();
    during.range = QStringLiteral("FROM  30  TO  100");
    during.balloonText = during.balloon = during.sad = true;
    during.says = QStringLiteral("You're Right");
    during.chances = QStringLiteral("9");
    during.entry.clear(); // emptied before the balloon shows
    during.timer = true;  // still running from the miss
    EXPECT_EQ(heard[1].screen, during);
    EXPECT_EQ(heard[1].clockReads, readsBefore); // no round drawn before the sound

    Screen after = during;
    after.smile = true;
    after.chances = QStringLiteral("10");
    after.range = QStringLiteral("FROM  0  TO  100");
    EXPECT_EQ(Look(), after);
    EXPECT_EQ(game.target, 77);

    Tick(Timer());
    after.balloonText = after.balloon = after.smile = after.sad = after.timer = false;
    EXPECT_EQ(Look(), after);
}

TEST_F(FeedbackTest, LostRoundShowsTheFullRangeAndSadFaceBeforeItsSoundAndEmptiesTheEntryAfter) {
    game.tries = 9; // the last chance
    Key(50);
    services.now = TimeFor(3);
    Click("cmdg");

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].sound, QStringLiteral("lose.wav"));
    Screen during = Quiet();
    during.balloonText = during.balloon = during.sad = true;
    during.says = QStringLiteral("You Lose This Game!!");
    during.range = QStringLiteral("FROM  0  TO  100"); // replaces the narrowing's text
    during.entry = QStringLiteral("50");
    EXPECT_EQ(heard[0].screen, during);

    Screen after = during;
    after.timer = true;
    after.entry.clear();
    EXPECT_EQ(Look(), after);
    EXPECT_EQ(game.target, 3);
}

TEST_F(FeedbackTest, EverySoundIsPrecededByARepaintOfTheWindow) {
    Submit(30);
    Submit(40);
    game.tries = 9;
    Click("cmdg");
    game.rounds = 4;
    Submit(game.target);
    ASSERT_EQ(heard.size(), 4u);
    // The repaint comes right before the sound, with no step between them.
    int soundsSeen = 0;
    for (std::size_t i = 0; i < services.steps.size(); ++i) {
        if (!services.steps[i].startsWith(QStringLiteral("sound ")))
            continue;
        ++soundsSeen;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(services.steps[i - 1], QStringLiteral("repaint")) << services.steps[i].toStdString();
    }
    EXPECT_EQ(soundsSeen, 4);
    for (QWidget* repainted : services.repaintedWindows)
        EXPECT_EQ(repainted, window.get());
}

TEST_F(FeedbackTest, FifthRoundWonStopsTheTimerAndAsksWithTheScoreBeforeItsSoundThenShowsYesAndNo) {
    Submit(30); // starts the timer and leaves the sad face
    game.rounds = 4;
    game.score = Number(60);
    const int readsBefore = services.clockReads;
    Submit(40);

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].sound, QStringLiteral("score.wav"));
    Screen during = Quiet();
    during.range = QStringLiteral("FROM  30  TO  100");
    during.chances = QStringLiteral("9");
    during.balloonText = during.balloon = during.sad = true;
    during.says = QStringLiteral(" DO YOU WANT TO DEAL AGAIN?");
    during.saysPoints = 13;
    during.entry = QStringLiteral("YOUR SCORE IS 80");
    during.entryPoints = 15;
    during.timer = false;
    EXPECT_EQ(heard[1].screen, during);

    Screen after = during;
    after.yes = after.no = true;
    EXPECT_EQ(Look(), after);
    EXPECT_EQ(services.clockReads, readsBefore); // no round started
}

TEST_F(FeedbackTest, FifthRoundLostAsksBesideTheSadFaceAndItsPendingTickHidesOnlyTheBalloon) {
    game.rounds = 4;
    game.tries = 8;
    Submit(30); // a miss: the timer runs
    window->findChild<QLabel*>(QStringLiteral("Image4"))->hide();
    Submit(35); // the last chance
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].sound, QStringLiteral("score.wav"));
    Screen during = Quiet();
    during.range = QStringLiteral("FROM  35  TO  100");
    during.chances = QStringLiteral("1");
    during.balloonText = during.balloon = during.sad = true;
    during.says = QStringLiteral(" DO YOU WANT TO DEAL AGAIN?");
    during.saysPoints = 13;
    during.entry = QStringLiteral("YOUR SCORE IS 0");
    during.entryPoints = 15;
    during.timer = true; // untouched
    EXPECT_EQ(heard[1].screen, during);

    Screen after = during;
    after.yes = after.no = true;
    EXPECT_EQ(Look(), after);

    Tick(Timer());
    after.balloonText = after.balloon = after.sad = after.timer = false;
    EXPECT_EQ(Look(), after);
}

TEST_F(FeedbackTest, FiveRoundsPlayedAsksAtTheRoundStartWithoutFaceOrFontChange) {
    game.rounds = 5; // as a saved game can leave it
    game.score = NumberOrText{40, std::string("040")};
    game.chances = 8;
    window->ShowRoundStart(StartRound(game, [this] { return services.CurrentTime(); }));

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].sound, QStringLiteral("score.wav"));
    Screen during = Quiet();
    during.chances = QStringLiteral("8");
    during.balloonText = during.balloon = true;
    during.says = QStringLiteral(" DO YOU WANT TO DEAL AGAIN?");
    during.entry = QStringLiteral("YOUR SCORE IS 040"); // the saved text as read
    EXPECT_EQ(heard[0].screen, during);

    Screen after = during;
    after.yes = after.no = true;
    EXPECT_EQ(Look(), after);
    EXPECT_EQ(heard[0].repaints, 1);
}

TEST_F(FeedbackTest, AnswersWhileThePromptShowsUseTheSmallFontsAndYesStartsANewGameAtFullSize) {
    game.rounds = 4;
    Submit(30);
    Submit(40); // fifth round won: the prompt
    Submit(35); // judged against the finished round
    EXPECT_EQ(Label("Label1")->text(), QStringLiteral("Try Again"));
    EXPECT_EQ(Label("Label1")->font().pointSizeF(), 13);
    Key(6);
    EXPECT_EQ(Label("Label5")->text(), QStringLiteral("6"));
    EXPECT_EQ(Label("Label5")->font().pointSizeF(), 15);
    EXPECT_TRUE(Button("cmdyes")->isVisible());

    services.now = TimeFor(25);
    Screen expected = Look();
    Click("cmdyes");
    expected.yes = expected.no = expected.balloonText = expected.balloon = false;
    expected.saysPoints = 20;
    expected.entryPoints = 36;
    expected.range = QStringLiteral("FROM  0  TO  100");
    expected.entry.clear();
    expected.chances = QStringLiteral("10");
    EXPECT_EQ(Look(), expected);
    EXPECT_TRUE(Label("Image4")->isVisible()); // YES hides no face
    EXPECT_EQ(game.rounds, 0);
    EXPECT_EQ(game.tries, 0);
    EXPECT_EQ(game.score, Number(0));
    EXPECT_EQ(window->Entry(), 0);
    EXPECT_EQ(game.target, 25);

    Submit(30);
    EXPECT_EQ(Label("Label1")->font().pointSizeF(), 20);
}

TEST_F(FeedbackTest, ChangeLevelLeavesThePromptOnShow) {
    game.rounds = 4;
    Submit(40);
    const Screen prompt = Look();
    Click("Command1");
    Click("Command1");
    EXPECT_EQ(levelWindowOpenings, 2);
    Screen expected = prompt;
    expected.range = QStringLiteral("FROM  0  TO  100");
    expected.entry.clear();
    EXPECT_EQ(Look(), expected);
    EXPECT_TRUE(expected.yes && expected.no && expected.balloonText);
}

TEST_F(FeedbackTest, FeedbackTimerRunsTwoSecondsFromItsLatestStart) {
    Submit(30);
    EXPECT_TRUE(Timer()->isSingleShot());
    EXPECT_EQ(Timer()->interval(), 2000);
    QTest::qWait(700); // a coarse timer reports its remaining time to about 100 ms
    ASSERT_LE(Timer()->remainingTime(), 1500);
    Submit(35);
    EXPECT_GT(Timer()->remainingTime(), 1500); // started afresh

    Tick(Timer());
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_FALSE(Label("Label1")->isVisible());
    EXPECT_FALSE(Label("Image4")->isVisible());
}

} // namespace
} // namespace kivra::test
