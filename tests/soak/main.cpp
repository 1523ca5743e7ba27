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
#include "Judge.h"
#include "Measure.h"
#include "Play.h"
#include "platform/Fonts.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/StartUp.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kivra::soak {

namespace {

using platform::FakeServices;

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

} // namespace kivra::soak

int main(int argc, char** argv) {
    // Off screen unless told otherwise: no display is needed, none is touched.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kivra::soak::Options options;
    if (!kivra::soak::ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--games N (at least 2)] [--max-growth-kb K]\n", argv[0]);
        return 2;
    }
    kivra::soak::qtMessages = qInstallMessageHandler(kivra::soak::DropRaiseWarnings);
    QApplication app(argc, argv);
    kivra::platform::InstallFontSubstitutions();

    QTemporaryDir saveFolder;
    if (!saveFolder.isValid()) {
        std::fprintf(stderr, "kivra_soak: no temporary folder for the saved games\n");
        return 1;
    }
    kivra::platform::FakeServices services;
    return kivra::soak::RunSoak(options, services, saveFolder.path());
}
