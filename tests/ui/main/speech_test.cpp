// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that each step a blind player cannot see is spoken once, in words
// that carry what the step changed, and only after its sound has ended and
// the window has been drawn: every request the step makes of the desktop is
// compared, in order, with the expected list.

#include "MainWindowFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace kivra::test {
namespace {

// Two rounds won, three tries used in the third round at level 2.
const QByteArray kWorkedExample = "2\r\n3\r\n40\r\n12\r\n57\r\n35\r\n8\r\n";

// The fifth round on its last chance, its score line left empty by an edit:
// the next miss ends the game with nothing after "YOUR SCORE IS".
const QByteArray kEmptyScoreOnTheLastChance = "4\r\n9\r\n\r\n0\r\n100\r\n40\r\n10\r\n";

enum class Step {
    Miss,
    MissLeavingOneChance,
    Hit,
    LostRound,
    AboveTheRange,
    BelowTheRange,
    FifthRoundWon,
    FifthRoundLost,
    FifthRoundLostWithAnEmptyScore,
    FifthRoundLostWithNoPoints,
    FiveRoundsPlayedAtARoundStart,
    Yes,
    Digits,
    DigitAfterAMiss,
    DigitPastTheLargestEntry,
    Del,
    Open,
    Save,
};

struct Case {
    const char* name;
    Step step;
    std::vector<QString> requests; // of the desktop, in order, during the step alone
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

QString Says(const char* text) {
    return QStringLiteral("announce ") + QString::fromUtf8(text);
}

const QString kRepaint = QStringLiteral("repaint");
const QString kClock = QStringLiteral("clock");
QString Sound(const char* file) {
    return QStringLiteral("sound ") + QString::fromLatin1(file);
}

class SpeechTest : public MainWindowTest, public testing::WithParamInterface<Case> {
protected:
    // Brings the game to the moment just before the step.
    void Prepare(Step step) {
        switch (step) {
        case Step::Miss:
            Key(30);
            break;
        case Step::MissLeavingOneChance:
            game.tries = 8;
            Key(30);
            break;
        case Step::Hit:
            Submit(30);
            services.now = TimeFor(77);
            Key(40);
            break;
        case Step::LostRound:
            game.tries = 9;
            Key(30);
            break;
        case Step::AboveTheRange:
            Key(150);
            break;
        case Step::BelowTheRange:
            Submit(30);
            Key(20);
            break;
        case Step::FifthRoundWon:
            game.rounds = 4;
            game.score = Number(60);
            Key(40);
            break;
        case Step::FifthRoundLost:
            game.rounds = 4;
            game.score = Number(60);
            game.tries = 9;
            Key(30);
            break;
        case Step::FifthRoundLostWithAnEmptyScore: {
            const QString path = folder.filePath(QStringLiteral("edited.kvr"));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(kEmptyScoreOnTheLastChance);
            file.close();
            services.fileNames.push_back(path);
            Click("cmdopen");
            ASSERT_EQ(TextForm(game.score), "");
            Key(30);
            break;
        }
        case Step::FifthRoundLostWithNoPoints:
            game.rounds = 4;
            game.score = Number(0);
            game.tries = 9;
            Key(30);
            break;
        case Step::FiveRoundsPlayedAtARoundStart:
            game.rounds = 5;
            game.score = Number(100);
            break;
        case Step::Yes:
            game.rounds = 4;
            game.score = Number(60);
            Submit(40);
            break;
        case Step::Digits:
            break;
        case Step::DigitAfterAMiss:
            Submit(42); // the display keeps 42 while the entry is 0
            break;
        case Step::DigitPastTheLargestEntry:
            Key(32767);
            break;
        case Step::Del:
            Key(5);
            break;
        case Step::Open: {
            const QString path = folder.filePath(QStringLiteral("worked.kvr"));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(kWorkedExample);
            services.fileNames.push_back(path);
            break;
        }
        case Step::Save:
            services.fileNames.push_back(folder.filePath(QStringLiteral("my game.kvr")));
            break;
        }
    }

    void Act(Step step) {
        switch (step) {
        case Step::Miss:
        case Step::MissLeavingOneChance:
        case Step::Hit:
        case Step::LostRound:
        case Step::AboveTheRange:
        case Step::FifthRoundWon:
        case Step::FifthRoundLost:
        case Step::FifthRoundLostWithAnEmptyScore:
        case Step::FifthRoundLostWithNoPoints:
            Click("cmdg");
            break;
        case Step::BelowTheRange:
            // the "+" key runs the same sequence as the submit button
            QTest::keyClick(Button("Cmd5"), Qt::Key_Plus, Qt::NoModifier);
            break;
        case Step::FiveRoundsPlayedAtARoundStart:
            window->ShowRoundStart(StartRound(game, [this] { return services.CurrentTime(); }));
            break;
        case Step::Yes:
            Click("cmdyes");
            break;
        case Step::Digits:
            Key(50);
            break;
        case Step::DigitAfterAMiss:
            Click("Cmd7");
            break;
        case Step::DigitPastTheLargestEntry:
            Click("cmd1");
            break;
        case Step::Del:
            Click("Cmddel");
            break;
        case Step::Open:
            Click("cmdopen");
            break;
        case Step::Save:
            Click("cmdSave");
            break;
        }
    }

    QTemporaryDir folder;
};

TEST_P(SpeechTest, SpeaksOnceAfterTheSoundAndTheDrawing) {
    const Case& c = GetParam();
    Prepare(c.step);
    ASSERT_TRUE(services.messages.empty()) << services.messages.front().toStdString();
    services.steps.clear();

    Act(c.step);

    EXPECT_EQ(services.steps, c.requests);
    EXPECT_TRUE(services.messages.empty()) << services.messages.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SpeechTest,
    testing::Values(
        Case{"Miss",
             Step::Miss,
             {kRepaint, Sound("wrong.wav"), kRepaint, Says("Try Again. From 30 to 100. 9 chances left.")}},
        Case{"MissLeavingOneChance",
             Step::MissLeavingOneChance,
             {kRepaint, Sound("wrong.wav"), kRepaint, Says("Try Again. From 30 to 100. 1 chance left.")}},
        // The answer and the round it made are one piece of news, spoken
        // after the round start has read the clock and been drawn.
        Case{"Hit",
             Step::Hit,
             {kRepaint, Sound("right.wav"), kClock, kClock, kRepaint,
              Says("You're Right. New round. 10 chances left.")}},
        Case{"LostRound",
             Step::LostRound,
             {kRepaint, Sound("lose.wav"), kClock, kClock, kRepaint,
              Says("You Lose This Game!! New round. 10 chances left.")}},
        // No sound: the drawing alone comes first.
        Case{"AboveTheRange",
             Step::AboveTheRange,
             {kRepaint, Says("Invalid Number. The number must be from 0 to 100.")}},
        Case{"BelowTheRange",
             Step::BelowTheRange,
             {kRepaint, Says("Invalid Number. The number must be from 30 to 100.")}},
        Case{"FifthRoundWon",
             Step::FifthRoundWon,
             {kRepaint, Sound("score.wav"), kRepaint,
              Says("DO YOU WANT TO DEAL AGAIN? Your score is 80. Yes or No.")}},
        Case{"FifthRoundLost",
             Step::FifthRoundLost,
             {kRepaint, Sound("score.wav"), kRepaint,
              Says("DO YOU WANT TO DEAL AGAIN? Your score is 60. Yes or No.")}},
        // Said as a word: "Your score is . Yes or No." would be read as nothing.
        Case{"FifthRoundLostWithAnEmptyScore",
             Step::FifthRoundLostWithAnEmptyScore,
             {kRepaint, Sound("score.wav"), kRepaint,
              Says("DO YOU WANT TO DEAL AGAIN? Your score is blank. Yes or No.")}},
        // No points is a score like any other: the empty score line alone is "blank".
        Case{"FifthRoundLostWithNoPoints",
             Step::FifthRoundLostWithNoPoints,
             {kRepaint, Sound("score.wav"), kRepaint,
              Says("DO YOU WANT TO DEAL AGAIN? Your score is 0. Yes or No.")}},
        Case{"FiveRoundsPlayedAtARoundStart",
             Step::FiveRoundsPlayedAtARoundStart,
             {kClock, kClock, kRepaint, Sound("score.wav"), kRepaint,
              Says("DO YOU WANT TO DEAL AGAIN? Your score is 100. Yes or No.")}},
        Case{"Yes", Step::Yes, {kClock, kClock, kRepaint, Says("New game. 10 chances left.")}},
        Case{"Digits", Step::Digits, {kRepaint, Says("5"), kRepaint, Says("50")}},
        Case{"DigitAfterAMiss", Step::DigitAfterAMiss, {kRepaint, Says("7")}},
        // The refused digit leaves the number as it was, and that is what is said.
        Case{"DigitPastTheLargestEntry", Step::DigitPastTheLargestEntry, {kRepaint, Says("32767")}},
        Case{"Del", Step::Del, {kRepaint, Says("cleared")}},
        Case{"Open",
             Step::Open,
             {QStringLiteral("dialog"), QStringLiteral("busy on"), QStringLiteral("busy off"), kRepaint,
              Says("Game opened. From 12 to 57. 5 chances left.")}},
        Case{"Save",
             Step::Save,
             {QStringLiteral("dialog"), QStringLiteral("busy on"), QStringLiteral("busy off"), kRepaint,
              Says("Game saved to my game.kvr")}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, EachAnnouncementIsAlsoInTheListOfAnnouncements) {
    // The speech cases above read the announcements from the fake's log of
    // steps; FakeServices::announcements, which the tests below read, must
    // get each of them too, in the same order.
    Submit(30);
    EXPECT_EQ(services.announcements,
              (std::vector<QString>{QStringLiteral("3"), QStringLiteral("30"),
                                    QStringLiteral("Try Again. From 30 to 100. 9 chances left.")}));
}

class SpeechOfARefusedFile : public MainWindowTest {
protected:
    QTemporaryDir folder;
};

TEST_F(SpeechOfARefusedFile, KeepsItsMessageAndSaysNothingMore) {
    // A refused file is read out as the message box it already was; a cancel
    // says nothing at all.
    const QString junk = folder.filePath(QStringLiteral("junk.kvr"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\r\nlots\r\n");
    file.close();
    services.fileNames = {junk, folder.filePath(QStringLiteral("no such folder/game.kvr")), QString(),
                          QString()};
    services.steps.clear();

    Click("cmdopen");
    Click("cmdSave");
    Click("cmdopen");
    Click("cmdSave");

    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_TRUE(services.announcements.empty()) << services.announcements.front().toStdString();
}

TEST_F(MainWindowTest, AnAnswerWhileThePromptShowsIsSpokenAsUsualAndYesNamesTheNewGame) {
    // The prompt stays on show while play goes on; what is said follows the
    // game, not the prompt.
    game.rounds = 4;
    Submit(40);
    services.announcements.clear();
    Submit(30);
    Click("cmdyes");
    EXPECT_EQ(services.announcements,
              (std::vector<QString>{QStringLiteral("3"), QStringLiteral("30"),
                                    QStringLiteral("Try Again. From 30 to 100. 9 chances left."),
                                    QStringLiteral("New game. 10 chances left.")}));
}

} // namespace
} // namespace kivra::test
