// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextTour.h"

#include "FakeServices.h"
#include "KeypadNames.h"
#include "RoundClock.h"

#include "game/Entry.h"
#include "savegame/SaveOpenCommands.h"
#include "ui/Look.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/LeftTitleWindow.h"
#include "ui/startup/LevelWindow.h"
#include "ui/startup/RightTitleWindow.h"
#include "ui/startup/StartUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cmath>

namespace kivra::test {

namespace {

int Advance(const QFont& font, int number) {
    return QFontMetrics(font).horizontalAdvance(QString::number(number));
}

// The number from `from` to `to` that is widest in `font`: the widest range
// end or entry a player can bring about.
int Widest(const QFont& font, int from, int to) {
    int widest = from;
    for (int n = from; n <= to; ++n)
        if (Advance(font, n) > Advance(font, widest))
            widest = n;
    return widest;
}

class Tour {
public:
    Tour(const StateVisitor& visit, const std::function<void(const QString&)>& failed, double mainWindowScale)
        : visit_(visit), failed_(failed), mainWindowScale_(mainWindowScale) {
        services_.placeholderPictures = true;
        // The range's lower end can be any number from 1 to 98 below a hidden
        // number; the widest one shows the widest range.
        low_ = Widest(LayoutFont(kRangeDisplayFont), 10, 98);
        target_ = low_ + 1;
        services_.now = TimeFor(target_);
    }

    void Run() {
        TitleWindows();
        FirstGame();
        FiveRoundsAtARoundStart();
    }

private:
    void Visit(const QString& state, const QWidget* window) {
        if (window)
            visit_(state, *window);
        else
            failed_(QStringLiteral("no window to look at in state: ") + state);
    }

    void TitleWindows() {
        RightTitleWindow right(services_);
        LeftTitleWindow left(services_, right, [] {});
        left.show();
        right.show();
        left.CreditLabel()->show();
        right.CreditLabel()->show();
        Visit(QString::fromLatin1(kCreditShown), &left);
        Visit(QString::fromLatin1(kCreditShown), &right);
    }

    // Opens and applies a level as the player's OK does.
    void ApplyLevel(StartUp& startUp, const QString& state) {
        LevelWindow* level = startUp.CurrentLevelWindow();
        if (!level) {
            failed_(QStringLiteral("the level window is not open in state: ") + state);
            return;
        }
        level->show();
        Visit(state, level);
        level->LevelOption(1)->setChecked(true);
        startUp.ApplyLevel();
    }

    // The main window, at the size that draws its layout at the tour's scale.
    MainWindow* Main(StartUp& startUp) {
        MainWindow* main = startUp.CurrentMainWindow();
        const QSize size = (QSizeF(800, 585) * mainWindowScale_).toSize();
        if (main && main->size() != size) {
            main->resize(size);
            QCoreApplication::processEvents();
            if (std::abs(main->Scale() - mainWindowScale_) > 0.01)
                failed_(QStringLiteral("the main window is drawn at %1, not %2")
                            .arg(main->Scale())
                            .arg(mainWindowScale_));
        }
        return main;
    }

    void Click(StartUp& startUp, const char* name) {
        MainWindow* main = Main(startUp);
        QPushButton* button = main ? main->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
        if (!button) {
            failed_(QStringLiteral("no button ") + QString::fromLatin1(name));
            return;
        }
        button->click();
    }

    void Submit(StartUp& startUp, int number) {
        for (QChar digit : QString::number(number))
            Click(startUp, kDigitButtonNames[digit.digitValue()]);
        Click(startUp, "cmdg");
    }

    // Misses from 1 upwards, each below the hidden number, until the round
    // is lost; returns after the losing try.
    void LoseRound(StartUp& startUp, const QString& missState) {
        const int chances = startUp.Game().chances;
        for (int n = 1; n < chances; ++n)
            Submit(startUp, n);
        Visit(missState, Main(startUp));
        Submit(startUp, chances);
    }

    void WinRounds(StartUp& startUp, int count) {
        for (int i = 0; i < count; ++i)
            Submit(startUp, target_);
    }

    QString SavedGame(const QString& name, GameState game) {
        const QString path = folder_.filePath(name);
        if (SaveGameToFile(QFile::encodeName(path).toStdString(), game))
            failed_(QStringLiteral("could not write the saved game ") + path);
        return path;
    }

    void Open(StartUp& startUp, const QString& path) {
        services_.fileNames.push_back(path);
        Click(startUp, "cmdopen");
    }

    void FirstGame() {
        StartUp startUp(services_);
        startUp.OpenLevelWindow();
        ApplyLevel(startUp, QStringLiteral("level window at the start"));
        MainWindow* main = Main(startUp);
        if (!main) {
            failed_(QStringLiteral("no main window after the first level was applied"));
            return;
        }
        Visit(QStringLiteral("round start"), main);

        // The widest number the keypad takes, then cleared.
        const QLabel* entry = main->findChild<QLabel*>(QStringLiteral("Label5"));
        const int widestEntry = Widest(entry ? entry->font() : QFont(), 10000, 32767);
        for (QChar digit : QString::number(widestEntry))
            Click(startUp, kDigitButtonNames[digit.digitValue()]);
        Visit(QStringLiteral("widest entry keyed in"), main);
        Click(startUp, "Cmddel");

        Submit(startUp, 150);
        Visit(QStringLiteral("invalid number"), main);
        Submit(startUp, low_);
        Visit(QStringLiteral("miss, widest range"), main);
        Submit(startUp, target_);
        Visit(QStringLiteral("round won"), main);
        LoseRound(startUp, QStringLiteral("miss"));
        Visit(QStringLiteral("round lost"), main);

        // Change LEVEL, then a whole game won: the widest score.
        Click(startUp, "Command1");
        Visit(QStringLiteral("level change"), main);
        ApplyLevel(startUp, QStringLiteral("level window after Change LEVEL"));
        WinRounds(startUp, 5);
        Visit(QStringLiteral("prompt after a fifth round won (score 100)"), main);
        Submit(startUp, 150);
        Visit(QStringLiteral("invalid number while the prompt shows"), main);
        Submit(startUp, 1);
        Visit(QStringLiteral("miss while the prompt shows"), main);

        Click(startUp, "cmdyes");
        Visit(QStringLiteral("new game after YES"), main);
        LoseRound(startUp, QStringLiteral("miss after YES"));
        Visit(QStringLiteral("round lost after YES"), main);
        Submit(startUp, target_);
        Visit(QStringLiteral("round won after YES"), main);
        WinRounds(startUp, 2);
        LoseRound(startUp, QStringLiteral("miss in the fifth round"));
        Visit(QStringLiteral("prompt after a fifth round lost"), main);
        Click(startUp, "cmdyes");

        // A saved game with the widest range a game can save, and one that
        // was edited by hand to the extremes a saved game may hold.
        GameState saved = startUp.Game();
        saved.rounds = 2;
        saved.tries = 3;
        saved.lowBound = std::int16_t(low_);
        saved.highBound = Number(100);
        saved.score = Number(40);
        Open(startUp, SavedGame(QStringLiteral("widest.kvr"), saved));
        Visit(QStringLiteral("saved game opened, widest range"), main);
        saved.lowBound = -32768;
        saved.highBound = Number(32767);
        Open(startUp, SavedGame(QStringLiteral("edited.kvr"), saved));
        Visit(QString::fromLatin1(kEditedGameOpened), main);
    }

    // The prompt's other way: a saved game with five rounds played, opened
    // while the level window is open, and then a level applied; in a fresh
    // window, whose fonts no prompt has changed yet.
    void FiveRoundsAtARoundStart() {
        StartUp startUp(services_);
        startUp.OpenLevelWindow();
        ApplyLevel(startUp, QStringLiteral("level window at the start"));
        Click(startUp, "Command1");
        GameState saved = startUp.Game();
        saved.rounds = 5;
        saved.tries = 0;
        saved.score = Number(100);
        Open(startUp, SavedGame(QStringLiteral("five-rounds.kvr"), saved));
        ApplyLevel(startUp, QStringLiteral("level window after Change LEVEL"));
        Visit(QString::fromLatin1(kFiveRoundsPrompt), Main(startUp));
    }

    const StateVisitor& visit_;
    const std::function<void(const QString&)>& failed_;
    double mainWindowScale_;
    platform::FakeServices services_;
    QTemporaryDir folder_;
    int low_ = 0;
    int target_ = 0;
};

} // namespace

void TourTheWindows(const StateVisitor& visit, const std::function<void(const QString&)>& failed,
                    double mainWindowScale) {
    Tour(visit, failed, mainWindowScale).Run();
}

} // namespace kivra::test
