// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays many whole games through the real windows, off screen, with the
// silent recording fake in place of the desktop, and watches the memory the
// process holds. A leak shows as memory that keeps growing from game to game;
// a fault in the windows or the rules shows as a state that play cannot reach.
//
//   kivra_soak [--games N] [--max-growth-kb K]
//
// Exits 0 when every game played as expected and memory stayed within the
// margin, 1 otherwise, 2 on a bad command line.

#include "FakeServices.h"
#include "MainWindowControls.h"
#include "ProcStatus.h"
#include "game/GameState.h"
#include "platform/Fonts.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/LeftTitleWindow.h"
#include "ui/startup/LevelWindow.h"
#include "ui/startup/RightTitleWindow.h"
#include "ui/startup/StartUp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <random>
#include <set>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define KIVRA_SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIVRA_SOAK_UNDER_ASAN 1
#endif
#endif

namespace kivra {
namespace {

using platform::FakeServices;

const QString kFullRange = QStringLiteral("FROM  0  TO  100");
const QString kQuestion = QStringLiteral(" DO YOU WANT TO DEAL AGAIN?");

// Stop after this many faults: the first ones tell the story.
constexpr int kMaxFaults = 20;

struct Options {
    int games = 1000;
    // Growth of resident memory from the end of the first game to the end of
    // the last that still counts as steady; -1 picks by the number of games.
    long maxGrowthKb = -1;
};

// How often each thing the soak does was done, so a run shows what it covered.
struct Seen {
    int outOfRange = 0;
    int misses = 0;
    int lowNarrowings = 0;
    int highNarrowings = 0;
    int roundsWon = 0;
    int roundsLost = 0;
    int fifthWon = 0;
    int fifthLost = 0;
    int yes = 0;
    int saves = 0;
    int opens = 0;
    int levelChanges = 0;
    int plusKeys = 0;
    int timerTicks = 0;
};

struct Soak {
    FakeServices& services;
    StartUp& startUp;
    QString saveFolder;
    test::MainWindowControls ui{};
    std::minstd_rand clockSteps{20240607};
    std::set<int> targets{};
    QStringList faults{};
    Seen seen{};
    int game = 0;
    int round = 0;
    int roundsWon = 0; // in the game being played
};

long StatusKb(const char* field) {
    return test::StatusKb("self", field);
}

struct Memory {
    long rssKb = 0;
    long anonKb = 0;
    long heapKb = 0;
    Memory Since(const Memory& earlier) const {
        return Memory{rssKb - earlier.rssKb, anonKb - earlier.anonKb, heapKb - earlier.heapKb};
    }
    QString Text() const {
        return QStringLiteral("VmRSS %1 kB (anonymous %2 kB), heap in use %3 kB")
            .arg(rssKb)
            .arg(anonKb)
            .arg(heapKb);
    }
};

// The heap's blocks in use, mapped ones included. Resident memory alone can
// hide a leak: the allocator hands out pages that freed blocks left resident.
long HeapInUseKb() {
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

// Resident memory is read after the allocator has handed its free pages back.
// Otherwise it measures the allocator's high-water mark, which large blocks
// alive at the same moment set (two of the window's 1.8 MB backing stores
// would account for the 3.7 MB the arena reaches), and the arena keeps those
// pages once freed. When the mark is reached depends on how the event loop
// was scheduled, so on a busy machine it fell after the warm-up in one run in
// six and looked like a leak.
// Only anonymous pages are judged: the file-backed ones (libraries, fonts) are
// shared, and the kernel may drop them under pressure and read them back later.
Memory MemoryNow() {
    malloc_trim(0);
    return Memory{StatusKb("VmRSS"), StatusKb("RssAnon"), HeapInUseKb()};
}

bool Check(Soak& s, bool ok, const QString& what) {
    if (!ok && s.faults.size() < kMaxFaults)
        s.faults << QStringLiteral("game %1, round %2: %3").arg(s.game + 1).arg(s.round + 1).arg(what);
    return ok;
}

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

QString RangeText(const GameState& g) {
    return QStringLiteral("FROM  %1  TO  %2")
        .arg(g.lowBound)
        .arg(QString::fromStdString(TextForm(g.highBound)));
}

void ExpectNewRound(Soak& s, int rounds) {
    const GameState& g = s.startUp.Game();
    Check(s, g.rounds == rounds, QStringLiteral("rounds is %1, not %2").arg(g.rounds).arg(rounds));
    Check(s, g.tries == 0, QStringLiteral("a round starts with %1 tries").arg(g.tries));
    Check(s, g.lowBound == 0 && g.highBound == Number(100),
          QStringLiteral("a round starts with the range %1").arg(RangeText(g)));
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
    ExpectAnswer(s, QStringLiteral("Try Again"), played, {QStringLiteral("wrong.wav")});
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
          QStringLiteral("%1 did not narrow the range to %2").arg(attempt).arg(RangeText(g)));
    Check(s, s.ui.rangeDisplay->text() == RangeText(g),
          QStringLiteral("range display %1, range %2").arg(Shown(s.ui.rangeDisplay), RangeText(g)));
}

void ExpectPrompt(Soak& s, const QStringList& played, bool fifthWon) {
    const GameState& g = s.startUp.Game();
    ++(fifthWon ? s.seen.fifthWon : s.seen.fifthLost);
    ExpectAnswer(s, kQuestion, played, {QStringLiteral("score.wav")});
    const QString score = QStringLiteral("YOUR SCORE IS %1").arg(20 * s.roundsWon);
    Check(s, s.ui.entryDisplay->text() == score,
          QStringLiteral("prompt shows %1, not %2").arg(Shown(s.ui.entryDisplay), score));
    Check(s, s.ui.yes->isVisible() && s.ui.no->isVisible(),
          QStringLiteral("no YES and NO at the game's end"));
    Check(s, s.ui.hostSays->font().pointSizeF() == 13 && s.ui.entryDisplay->font().pointSizeF() == 15,
          QStringLiteral("prompt fonts %1 and %2")
              .arg(s.ui.hostSays->font().pointSizeF())
              .arg(s.ui.entryDisplay->font().pointSizeF()));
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
    Check(s, picture.width() == 800 && picture.height() == 585,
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

// The hidden number keyed in: the round is won. Returns false when that was
// the fifth round and the game has ended.
bool WinRound(Soak& s, int target, bool fifth) {
    const GameState& g = s.startUp.Game();
    KeyIn(s, target);
    const QStringList played = Submit(s);
    ++s.roundsWon;
    if (fifth) {
        ExpectPrompt(s, played, true);
        return false;
    }
    ++s.seen.roundsWon;
    ExpectAnswer(s, QStringLiteral("You're Right"), played, {QStringLiteral("right.wav")});
    Check(s, s.ui.happyFace->isVisible(), QStringLiteral("no smiling face after a round won"));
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
    if (fifth) {
        ExpectPrompt(s, played, false);
        return false;
    }
    ++s.seen.roundsLost;
    ExpectAnswer(s, QStringLiteral("You Lose This Game!!"), played, {QStringLiteral("lose.wav")});
    Check(s, s.ui.sadFace->isVisible(), QStringLiteral("no sad face after a round lost"));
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
        Check(s, s.ui.rangeDisplay->text() == kFullRange,
              QStringLiteral("range display %1 after a round's end").arg(Shown(s.ui.rangeDisplay)));
    const int target = g.target;
    s.targets.insert(target);

    KeyIn(s, 42);
    s.ui.del->click();
    Check(s, s.startUp.CurrentMainWindow()->Entry() == 0 && s.ui.entryDisplay->text().isEmpty(),
          QStringLiteral("DEL left the entry"));

    KeyIn(s, 150);
    const QString chancesShown = s.ui.chancesDisplay->text();
    ExpectAnswer(s, QStringLiteral("Invalid Number"), Submit(s), {});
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
    Check(s, s.ui.hostSays->font().pointSizeF() == 20 && s.ui.entryDisplay->font().pointSizeF() == 36,
          QStringLiteral("YES left the fonts at %1 and %2")
              .arg(s.ui.hostSays->font().pointSizeF())
              .arg(s.ui.entryDisplay->font().pointSizeF()));
    Check(s, s.ui.rangeDisplay->text() == kFullRange && s.ui.entryDisplay->text().isEmpty(),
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
          g.rounds == 0 && g.tries == 0 && TextForm(g.score) == "0" && s.startUp.CurrentMainWindow()->Entry() == 0,
          QStringLiteral("Change LEVEL kept the counts"));
    Check(s, s.ui.rangeDisplay->text() == kFullRange && s.ui.entryDisplay->text().isEmpty(),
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
    f.sounds.clear();
    f.soundPaths.clear();
    f.fileRequests.clear();
    f.busyCalls.clear();
    f.repaintedWindows.clear();
    f.announcements.clear();
    f.steps.clear();
    f.picturesLoaded.clear();
    f.messages.clear();
    f.fileNames.clear();
}

// The title animation to its end, tick by tick, then LEVEL 1.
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

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--games" && hasValue)
            options.games = std::atoi(argv[++i]);
        else if (arg == "--max-growth-kb" && hasValue)
            options.maxGrowthKb = std::atol(argv[++i]);
        else
            return false;
    }
    return options.games >= 2;
}

// Memory read at the moments the verdict compares.
struct MemoryReadings {
    int warmUp = 0; // the game after which growth counts
    Memory afterFirst{};
    Memory afterWarmUp{};
    Memory afterLast{};
    long peakRssKb = 0;
    Memory GrowthAfterWarmUp() const { return afterLast.Since(afterWarmUp); }
};

// Measuring, after a game: memory after the first game and at the end of the
// warm-up, and every hundredth game for the log.
void MeasureAfterGame(int game, int objects, MemoryReadings& memory) {
    if (game == 0) {
        memory.afterFirst = MemoryNow();
        std::printf("after game 1: %s, %d objects in the main window\n", qPrintable(memory.afterFirst.Text()),
                    objects);
    }
    if (game + 1 == memory.warmUp) {
        memory.afterWarmUp = MemoryNow();
        std::printf("after game %d (warm-up): %s\n", memory.warmUp, qPrintable(memory.afterWarmUp.Text()));
    }
    if ((game + 1) % 100 == 0)
        std::printf("after game %d: %s\n", game + 1, qPrintable(MemoryNow().Text()));
}

// Measuring, after the last game.
void MeasureAtEnd(MemoryReadings& memory) {
    memory.afterLast = MemoryNow();
    memory.peakRssKb = StatusKb("VmHWM");
}

// Playing: game after game until the number asked for or the first fault,
// with the measuring after each. Returns the number of games played.
int PlayGames(Soak& s, int games, MemoryReadings& memory) {
    int objectsAfterFirst = 0;
    for (s.game = 0; s.game < games; ++s.game) {
        if (!PlayGame(s))
            break;
        const int objects = int(s.startUp.CurrentMainWindow()->findChildren<QObject*>().size());
        if (s.game == 0)
            objectsAfterFirst = objects;
        else
            Check(s, objects == objectsAfterFirst,
                  QStringLiteral("the main window holds %1 objects, %2 after the first game")
                      .arg(objects)
                      .arg(objectsAfterFirst));
        MeasureAfterGame(s.game, objects, memory);
        std::fflush(stdout);
    }
    return s.faults.isEmpty() ? games : s.game;
}

// What was played and how memory went, whatever the verdict.
void PrintMeasurements(const Soak& s, int played, const MemoryReadings& memory) {
    const Memory& first = memory.afterFirst;
    const Memory& last = memory.afterLast;
    const Memory growth = memory.GrowthAfterWarmUp();
    const int warmUp = memory.warmUp;
    std::printf("played %d games, %zu different hidden numbers\n", played, s.targets.size());
    std::printf(
        "VmRSS after game 1: %ld kB, after game %d: %ld kB (%+ld kB since game 1, %+ld kB since game %d); "
        "VmHWM %ld kB\n",
        first.rssKb, played, last.rssKb, last.rssKb - first.rssKb, growth.rssKb, warmUp, memory.peakRssKb);
    std::printf(
        "anonymous resident memory after game 1: %ld kB, after game %d: %ld kB (%+ld kB since game %d)\n",
        first.anonKb, played, last.anonKb, growth.anonKb, warmUp);
    std::printf("heap in use after game 1: %ld kB, after game %d: %ld kB (%+ld kB since game %d)\n",
                first.heapKb, played, last.heapKb, growth.heapKb, warmUp);

    const Seen& n = s.seen;
    std::printf(
        "done: %d out of range, %d misses, %d+%d narrowings, %d rounds won, %d lost, fifth round %d won "
        "and %d lost, %d YES, %d SAVE, %d OPEN, %d Change LEVEL, %d \"+\" keys, %d feedback ticks\n",
        n.outOfRange, n.misses, n.lowNarrowings, n.highNarrowings, n.roundsWon, n.roundsLost, n.fifthWon,
        n.fifthLost, n.yes, n.saves, n.opens, n.levelChanges, n.plusKeys, n.timerTicks);
}

void PrintFaults(const Soak& s) {
    for (const QString& fault : s.faults)
        std::printf("FAULT: %s\n", qPrintable(fault));
}

// Judging a run that played without a fault: did it cover every outcome?
void JudgeCoverage(Soak& s, const Options& options) {
    const Seen& n = s.seen;
    Check(s, s.targets.size() > 20, QStringLiteral("the hidden numbers hardly varied"));
    const bool covered = n.outOfRange && n.misses && n.lowNarrowings && n.highNarrowings && n.roundsWon &&
                         n.roundsLost && n.fifthWon && n.fifthLost && n.yes && n.saves && n.opens &&
                         n.plusKeys && n.timerTicks && (n.levelChanges || options.games < 5);
    Check(s, covered, QStringLiteral("some outcome never happened"));
}

// Judging memory: growth after the warm-up against the margin. Returns the
// exit status.
int JudgeMemory(const Options& options, [[maybe_unused]] const MemoryReadings& memory) {
    // Measured on the reference machine: 52 to 80 kB from game 5 to game 40,
    // twelve runs side by side, and 116 kB to game 1000, flat after about
    // game 300.
    const long allowed =
        options.maxGrowthKb >= 0 ? options.maxGrowthKb : (options.games >= 1000 ? 2048 : 1024);
#ifdef KIVRA_SOAK_UNDER_ASAN
    // The sanitizer's quarantine holds freed blocks by design, so resident
    // memory says nothing here; LeakSanitizer judges leaks at exit instead.
    std::printf("memory growth not judged under AddressSanitizer (allowed would be %ld kB)\n", allowed);
#else
    const Memory growth = memory.GrowthAfterWarmUp();
    if (growth.anonKb > allowed || growth.heapKb > allowed) {
        std::printf(
            "FAULT: memory grew after the warm-up by %ld kB of anonymous resident memory and %ld kB of heap, "
            "more than the %ld kB allowed\n",
            growth.anonKb, growth.heapKb, allowed);
        return 1;
    }
    std::printf("memory growth after the warm-up within the %ld kB allowed\n", allowed);
#endif
    return 0;
}

// Judging: the faults play found, then the coverage and the memory. Returns
// the exit status.
int Judge(Soak& s, const Options& options, const MemoryReadings& memory) {
    if (s.faults.isEmpty())
        JudgeCoverage(s, options);
    PrintFaults(s);
    if (!s.faults.isEmpty())
        return 1;
    return JudgeMemory(options, memory);
}

// Plays, measures, then judges; returns the exit status.
int RunSoak(const Options& options, FakeServices& services, const QString& saveFolder) {
    StartUp startUp(services);
    Soak s{.services = services, .startUp = startUp, .saveFolder = saveFolder};
    if (!StartProgram(s)) {
        PrintFaults(s);
        return 1;
    }
    // The first games fill the caches of fonts, glyphs and pictures for every
    // screen the game has, so growth is judged from the end of the warm-up:
    // the fifth game, the first with Change LEVEL, after both kinds of game
    // end and both ways of submitting.
    MemoryReadings memory{.warmUp = std::min(5, options.games - 1)};
    const int played = PlayGames(s, options.games, memory);
    MeasureAtEnd(memory);
    PrintMeasurements(s, played, memory);
    return Judge(s, options, memory);
}

QtMessageHandler qtMessages = nullptr;

// The off-screen platform warns at every raise(), and the level window raises
// itself at each opening: a thousand games would bury the report.
void DropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    qtMessages(type, context, message);
}

} // namespace
} // namespace kivra

int main(int argc, char** argv) {
    // Off screen unless told otherwise: no display is needed, none is touched.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kivra::Options options;
    if (!kivra::ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--games N (at least 2)] [--max-growth-kb K]\n", argv[0]);
        return 2;
    }
    kivra::qtMessages = qInstallMessageHandler(kivra::DropRaiseWarnings);
    QApplication app(argc, argv);
    kivra::platform::InstallFontSubstitutions();

    QTemporaryDir saveFolder;
    if (!saveFolder.isValid()) {
        std::fprintf(stderr, "kivra_soak: no temporary folder for the saved games\n");
        return 1;
    }
    kivra::platform::FakeServices services;
    return kivra::RunSoak(options, services, saveFolder.path());
}
