// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Play.h"

#include "game/GameState.h"
#include "ui/Places.h"
#include "ui/Twips.h"
#include "ui/main/DisplayTexts.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/LeftTitleWindow.h"
#include "ui/startup/LevelWindow.h"
#include "ui/startup/RightTitleWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <string>

namespace kivra::soak {

using platform::FakeServices;

namespace {

// Stop after this many faults: the first ones tell the story.
constexpr int kMaxFaults = 20;

} // namespace

bool Check(Soak& s, bool ok, const QString& what) {
    if (!ok && s.faults.size() < kMaxFaults)
        s.faults << QStringLiteral("game %1, round %2: %3").arg(s.game + 1).arg(s.round + 1).arg(what);
    return ok;
}

namespace {

QString Shown(const QLabel* label) {
    return QStringLiteral("\"%1\"").arg(label->text());
}

bool FindControls(Soak& s) {
    QStringList missing;
    s.ui = test::FindMainWindowControls(*s.startUp.CurrentMainWindow(), missing);
    for (const QString& name : missing)
        Check(s, false, QStringLiteral("no control named %1").arg(name));
    return s.faults.isEmpty();
}

// Every round start reads the clock; a new time of day before each action
// that may start a round makes the hidden numbers vary as in real play.
void StepClock(Soak& s) {
    std::uniform_int_distribution<int> sixty(0, 59);
    s.services.now = TimeOfDay{12, sixty(s.clockSteps), sixty(s.clockSteps)};
}

void KeyIn(Soak& s, int number) {
    const QString digits = QString::number(number);
    for (const QChar c : digits)
        s.ui.digits[c.digitValue()]->click();
    Check(s, s.ui.entryDisplay->text() == digits,
          QStringLiteral("keyed %1, entry shows %2").arg(digits, Shown(s.ui.entryDisplay)));
}

// Submits the entry, by the button or, in every other game, by the "+" key,
// and returns the sounds the answer played.
QStringList Submit(Soak& s) {
    StepClock(s);
    const std::size_t before = s.services.sounds.size();
    if (s.game % 2 == 0) {
        s.ui.submit->click();
    } else {
        QTest::keyClick(s.startUp.CurrentMainWindow(), '+');
        ++s.seen.plusKeys;
    }
    QStringList played;
    for (std::size_t i = before; i < s.services.sounds.size(); ++i)
        played << s.services.sounds[i];
    return played;
}

void ExpectNewRound(Soak& s, int rounds) {
    const GameState& g = s.startUp.Game();
    Check(s, g.rounds == rounds, QStringLiteral("rounds is %1, not %2").arg(g.rounds).arg(rounds));
    Check(s, g.tries == 0, QStringLiteral("a round starts with %1 tries").arg(g.tries));
    Check(s, g.lowBound == 0 && g.highBound == Number(100),
          QStringLiteral("a round starts with the range %1").arg(PlayRangeText(g)));
    Check(s, g.target >= 1 && g.target <= 99, QStringLiteral("hidden number %1").arg(g.target));
    Check(s, s.ui.chancesDisplay->text() == QString::number(g.chances),
          QStringLiteral("chances display %1 at a round start").arg(Shown(s.ui.chancesDisplay)));
}

void ExpectAnswer(Soak& s, const QString& text, const QStringList& played, const QStringList& sounds) {
    Check(s, s.ui.hostSays->isVisible() && s.ui.balloon->isVisible(),
          QStringLiteral("no balloon for %1").arg(text));
    Check(s, s.ui.hostSays->text() == text,
          QStringLiteral("balloon says %1, not %2").arg(Shown(s.ui.hostSays), text));
    Check(s, played == sounds,
          QStringLiteral("sounds [%1] for %2, not [%3]").arg(played.join(','), text, sounds.join(',')));
    Check(s, s.startUp.CurrentMainWindow()->Entry() == 0,
          QStringLiteral("entry %1 after a judgement").arg(s.startUp.CurrentMainWindow()->Entry()));
}

void ExpectMiss(Soak& s, const QStringList& played) {
    const GameState& g = s.startUp.Game();
    ++s.seen.misses;
    ExpectAnswer(s, TryAgainText(), played, {QStringLiteral("wrong.wav")});
    Check(s, s.ui.sadFace->isVisible(), QStringLiteral("no sad face after a miss"));
    Check(s, s.ui.chancesDisplay->text() == QString::number(ChancesLeft(g)),
          QStringLiteral("chances display %1 after try %2 of %3")
              .arg(Shown(s.ui.chancesDisplay))
              .arg(g.tries)
              .arg(g.chances));
}

// An attempt strictly inside the range and on one side of the hidden number:
// it becomes that end of the range.
void Narrow(Soak& s, int attempt, bool lowEnd) {
    const GameState& g = s.startUp.Game();
    KeyIn(s, attempt);
    const QStringList played = Submit(s);
    ExpectMiss(s, played);
    ++(lowEnd ? s.seen.lowNarrowings : s.seen.highNarrowings);
    Check(s, lowEnd ? g.lowBound == attempt : g.highBound == Number(attempt),
          QStringLiteral("%1 did not narrow the range to %2").arg(attempt).arg(PlayRangeText(g)));
    Check(s, s.ui.rangeDisplay->text() == PlayRangeText(g),
          QStringLiteral("range display %1, range %2").arg(Shown(s.ui.rangeDisplay), PlayRangeText(g)));
}

// The point sizes of the balloon's text and of the entry display; `what`
// names a difference, with the sizes found for %1 and %2.
void ExpectFonts(Soak& s, double hostPoints, double entryPoints, const QString& what) {
    const double host = s.ui.hostSays->font().pointSizeF();
    const double entry = s.ui.entryDisplay->font().pointSizeF();
    Check(s, host == hostPoints && entry == entryPoints, what.arg(host).arg(entry));
}

void ExpectPrompt(Soak& s, const QStringList& played, bool fifthWon) {
    const GameState& g = s.startUp.Game();
    ++(fifthWon ? s.seen.fifthWon : s.seen.fifthLost);
    ExpectAnswer(s, QuestionText(), played, {QStringLiteral("score.wav")});
    // The score the rounds won make, in the prompt's words.
    GameState scored = g;
    scored.score = Number(20 * s.roundsWon);
    const QString score = ScoreText(scored);
    Check(s, s.ui.entryDisplay->text() == score,
          QStringLiteral("prompt shows %1, not %2").arg(Shown(s.ui.entryDisplay), score));
    Check(s, s.ui.yes->isVisible() && s.ui.no->isVisible(),
          QStringLiteral("no YES and NO at the game's end"));
    ExpectFonts(s, MainWindow::kPromptQuestionPoints, MainWindow::kPromptScorePoints,
                QStringLiteral("prompt fonts %1 and %2"));
    Check(s, g.rounds == 0 && g.tries == 0,
          QStringLiteral("rounds %1, tries %2 at the game's end").arg(g.rounds).arg(g.tries));
    if (fifthWon)
        Check(s, !s.ui.feedbackTimer->isActive(),
              QStringLiteral("feedback timer runs after a fifth round won"));
}

// The feedback timer's tick, given at once instead of 2000 ms later.
void FireFeedbackTimer(Soak& s) {
    if (!s.ui.feedbackTimer->isActive())
        return;
    ++s.seen.timerTicks;
    Check(s, QMetaObject::invokeMethod(s.ui.feedbackTimer, "timeout", Qt::DirectConnection),
          QStringLiteral("the feedback timer cannot be fired"));
    Check(s,
          !s.ui.hostSays->isVisible() && !s.ui.balloon->isVisible() && !s.ui.happyFace->isVisible() &&
              !s.ui.sadFace->isVisible() && !s.ui.feedbackTimer->isActive(),
          QStringLiteral("the feedback timer's tick left the balloon or a face"));
}

// Draws the whole window as it stands, balloon and faces included, so the
// painting code runs as often as the handlers do.
void Paint(Soak& s) {
    const QPixmap picture = s.startUp.CurrentMainWindow()->grab();
    const QSize size = Twips(kMainWindowPlace).size();
    Check(s, picture.size() == size,
          QStringLiteral("the window drew as %1 x %2").arg(picture.width()).arg(picture.height()));
}

// SAVE, one more attempt, then OPEN: the opened game is the saved one.
void SaveAndOpen(Soak& s) {
    GameState& g = s.startUp.Game();
    const QString path = QDir(s.saveFolder).filePath(QStringLiteral("game%1.kvr").arg(s.game % 3));
    const GameState saved = g;
    s.services.fileNames.push_back(path);
    s.ui.save->click();
    ++s.seen.saves;
    Check(s, QFile::exists(path), QStringLiteral("SAVE wrote no file"));

    // The lower end is in range and never the hidden number, and with at most
    // three tries used, the round goes on: a miss that OPEN must take back.
    if (g.lowBound > 0)
        KeyIn(s, g.lowBound);
    ExpectMiss(s, Submit(s));

    s.services.fileNames.push_back(path);
    s.ui.open->click();
    ++s.seen.opens;
    const bool same = g.chances == saved.chances && g.tries == saved.tries && g.rounds == saved.rounds &&
                      g.lowBound == saved.lowBound && g.target == saved.target &&
                      TextForm(g.score) == TextForm(saved.score) &&
                      TextForm(g.highBound) == TextForm(saved.highBound);
    Check(s, same, QStringLiteral("OPEN did not bring back the saved game"));
    Check(s, s.startUp.CurrentMainWindow()->Entry() == 0,
          QStringLiteral("entry %1 after OPEN").arg(s.startUp.CurrentMainWindow()->Entry()));
    Check(s, !s.services.busy, QStringLiteral("busy pointer left on"));
}

// A round's end: after the fifth round the end-of-game prompt, after any
// other the host's answer with its sound and face. Returns whether the game
// goes on.
bool ExpectRoundEnd(Soak& s, const QStringList& played, bool fifth, bool won) {
    if (fifth) {
        ExpectPrompt(s, played, won);
        return false;
    }
    ++(won ? s.seen.roundsWon : s.seen.roundsLost);
    if (won) {
        ExpectAnswer(s, RightText(), played, {QStringLiteral("right.wav")});
        Check(s, s.ui.happyFace->isVisible(), QStringLiteral("no smiling face after a round won"));
    } else {
        ExpectAnswer(s, LoseText(), played, {QStringLiteral("lose.wav")});
        Check(s, s.ui.sadFace->isVisible(), QStringLiteral("no sad face after a round lost"));
    }
    return true;
}

// The hidden number keyed in: the round is won. Returns false when that was
// the fifth round and the game has ended.
bool WinRound(Soak& s, int target, bool fifth) {
    const GameState& g = s.startUp.Game();
    KeyIn(s, target);
    const QStringList played = Submit(s);
    ++s.roundsWon;
    if (!ExpectRoundEnd(s, played, fifth, true))
        return false;
    Check(s, TextForm(g.score) == std::to_string(20 * s.roundsWon),
          QStringLiteral("score %1 after %2 rounds won")
              .arg(QString::fromStdString(TextForm(g.score)))
              .arg(s.roundsWon));
    return true;
}

// Misses until the chances run out: the round is lost. Returns false when
// that was the fifth round and the game has ended.
bool LoseRound(Soak& s, bool fifth) {
    const GameState& g = s.startUp.Game();
    const QString score = QString::fromStdString(TextForm(g.score));
    QStringList played;
    for (std::int32_t left = ChancesLeft(g); left > 0; --left) {
        if (g.lowBound > 0)
            KeyIn(s, g.lowBound);
        else
            KeyIn(s, 0);
        played = Submit(s);
        if (left > 1)
            ExpectMiss(s, played);
    }
    if (!ExpectRoundEnd(s, played, fifth, false))
        return false;
    Check(s, QString::fromStdString(TextForm(g.score)) == score,
          QStringLiteral("a round lost changed the score"));
    return true;
}

// One round: 150 (above 100, out of range), DEL, a narrowing from each side,
// perhaps SAVE and OPEN, then the hidden number or misses until the chances
// run out.
void PlayRound(Soak& s, bool win) {
    GameState& g = s.startUp.Game();
    const bool fifth = s.round == 4;
    ExpectNewRound(s, s.round);
    if (s.round > 0)
        Check(s, s.ui.rangeDisplay->text() == FullRangeText(),
              QStringLiteral("range display %1 after a round's end").arg(Shown(s.ui.rangeDisplay)));
    const int target = g.target;
    s.targets.insert(target);

    KeyIn(s, 42);
    s.ui.del->click();
    Check(s, s.startUp.CurrentMainWindow()->Entry() == 0 && s.ui.entryDisplay->text().isEmpty(),
          QStringLiteral("DEL left the entry"));

    KeyIn(s, 150);
    const QString chancesShown = s.ui.chancesDisplay->text();
    ExpectAnswer(s, InvalidNumberText(), Submit(s), {});
    ++s.seen.outOfRange;
    Check(s, g.tries == 1, QStringLiteral("an attempt out of range made %1 tries").arg(g.tries));
    Check(s,
          s.ui.entryDisplay->text() == QStringLiteral("150") && s.ui.chancesDisplay->text() == chancesShown,
          QStringLiteral("an attempt out of range changed the displays"));

    if (target > 1)
        Narrow(s, target / 2, true);
    Paint(s);
    if (target < 99)
        Narrow(s, (target + 101) / 2, false);
    if (s.round == 1)
        SaveAndOpen(s);

    const bool gameGoesOn = win ? WinRound(s, target, fifth) : LoseRound(s, fifth);
    if (!gameGoesOn)
        return;
    Check(s, s.ui.entryDisplay->text().isEmpty(),
          QStringLiteral("entry display %1 after a round's end").arg(Shown(s.ui.entryDisplay)));
    ExpectNewRound(s, s.round + 1);
    if (s.round % 2 == 0)
        FireFeedbackTimer(s);
}

void PressYes(Soak& s) {
    StepClock(s);
    s.ui.yes->click();
    ++s.seen.yes;
    const GameState& g = s.startUp.Game();
    Check(s, !s.ui.yes->isVisible() && !s.ui.no->isVisible() && !s.ui.hostSays->isVisible(),
          QStringLiteral("YES left the prompt"));
    ExpectFonts(s, MainWindow::kHostPointsAfterYes, MainWindow::kEntryPointsAfterYes,
                QStringLiteral("YES left the fonts at %1 and %2"));
    Check(s, s.ui.rangeDisplay->text() == FullRangeText() && s.ui.entryDisplay->text().isEmpty(),
          QStringLiteral("YES left the displays"));
    Check(s, TextForm(g.score) == "0" && s.startUp.CurrentMainWindow()->Entry() == 0,
          QStringLiteral("YES kept the score or entry"));
}

// OK of a level window that is open, with the given level selected.
void ApplyLevel(Soak& s, int level) {
    LevelWindow* window = s.startUp.CurrentLevelWindow();
    if (!Check(s, window && window->isVisible(), QStringLiteral("no level window")))
        return;
    Check(s, window->SelectedLevel() == 1,
          QStringLiteral("level window opens with level %1").arg(window->SelectedLevel()));
    QRadioButton* const options[] = {window->LevelOption(1), window->LevelOption(2), window->LevelOption(3)};
    options[level - 1]->click();
    Check(s, window->SelectedLevel() == level, QStringLiteral("level %1 cannot be selected").arg(level));
    StepClock(s);
    window->OkButton()->click();
    Check(s, !s.startUp.CurrentLevelWindow(), QStringLiteral("the level window stayed open after OK"));
    Check(s, s.startUp.Game().chances == ChancesForLevel(level),
          QStringLiteral("level %1 gave %2 chances").arg(level).arg(s.startUp.Game().chances));
}

void ChangeLevel(Soak& s, int level) {
    s.ui.changeLevel->click();
    ++s.seen.levelChanges;
    const GameState& g = s.startUp.Game();
    Check(s,
          g.rounds == 0 && g.tries == 0 && TextForm(g.score) == "0" &&
              s.startUp.CurrentMainWindow()->Entry() == 0,
          QStringLiteral("Change LEVEL kept the counts"));
    Check(s, s.ui.rangeDisplay->text() == FullRangeText() && s.ui.entryDisplay->text().isEmpty(),
          QStringLiteral("Change LEVEL left the displays"));
    ApplyLevel(s, level);
}

// Lets the windows paint, and deletes what closed windows left for later.
void SettleEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The recording fake keeps every request; a long run would see that as a leak.
void ForgetRequests(Soak& s) {
    FakeServices& f = s.services;
    Check(s, f.messages.empty(),
          QStringLiteral("a message was shown: %1").arg(f.messages.empty() ? QString() : f.messages.front()));
    f.ForgetRequests();
    // A file name that no dialog took is not carried into the next game.
    f.fileNames.clear();
}

} // namespace

bool StartProgram(Soak& s) {
    s.startUp.StartTitleAnimation();
    int ticks = 0;
    while (s.startUp.LeftTitle() && !s.startUp.CurrentLevelWindow() && ticks < 1000) {
        s.startUp.LeftTitle()->AnimationTick();
        ++ticks;
    }
    Check(s, s.services.sounds == std::vector<QString>{QStringLiteral("begin.wav")},
          QStringLiteral("the title animation played no begin.wav"));
    SettleEvents();
    Check(s, !s.startUp.LeftTitle() && !s.startUp.RightTitle(),
          QStringLiteral("the title windows outlived the animation"));
    ApplyLevel(s, 1);
    if (!Check(s, s.startUp.CurrentMainWindow() != nullptr, QStringLiteral("no main window after OK")))
        return false;
    std::printf("title animation: %d ticks\n", ticks);
    return FindControls(s);
}

bool PlayGame(Soak& s) {
    s.roundsWon = 0;
    s.round = 0;
    if (s.game % 5 == 4)
        ChangeLevel(s, 1 + (s.game / 5) % 3);
    for (s.round = 0; s.round < 5 && s.faults.isEmpty(); ++s.round) {
        // Rounds alternate between won and lost; the fifth is won in even games.
        const bool win = (s.game + s.round) % 2 == 0;
        PlayRound(s, win);
    }
    s.round = 4;
    if (s.faults.isEmpty()) {
        Paint(s);
        PressYes(s);
    }
    SettleEvents();
    ForgetRequests(s);
    Check(s, QApplication::topLevelWidgets().size() == 1,
          QStringLiteral("%1 windows exist between games").arg(QApplication::topLevelWidgets().size()));
    return s.faults.isEmpty();
}

} // namespace kivra::soak
