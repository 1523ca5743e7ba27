// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the soak plays: the title animation and then whole games through the
// real windows, clicking the real buttons by their names. After every step it
// checks what the windows and the game show against what play must lead to,
// and keeps each difference as a fault.

#include "FakeServices.h"
#include "MainWindowControls.h"
#include "ui/startup/StartUp.h"

#include <QString>
#include <QStringList>

#include <random>
#include <set>

namespace kivra::soak {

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
    platform::FakeServices& services;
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

// Keeps a fault when `ok` is false, up to a limit; returns `ok`.
bool Check(Soak& s, bool ok, const QString& what);

// The title animation to its end, tick by tick, then LEVEL 1. Returns false
// when there is no main window to play in.
bool StartProgram(Soak& s);

// Game number s.game, five rounds and YES. Returns false on a fault.
bool PlayGame(Soak& s);

} // namespace kivra::soak
