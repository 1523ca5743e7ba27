#include "ui/startup/Module1.h"

#include "game/Round.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/KIV.h"
#include "ui/startup/RA.h"
#include "ui/startup/lvls.h"

#include <utility>

namespace kivra {

Module1::Module1(platform::Services& services) : services(services) {}

Module1::~Module1() {
    // The windows call back into this module; none may outlive it.
    delete levelWindow.data();
    delete kiv.data();
    delete ra.data();
}

void Module1::Main() {
    ra = new RA(services.ScreenWidthTwips());
    kiv = new KIV(services, *ra, [this] { OpenLevelWindow(); });
    kiv->show();
    // Shown second, RA lies above KIV where the two overlap.
    ra->show();
    kiv->SetTimer1Interval(40);
}

void Module1::OpenLevelWindow() {
    if (!levelWindow)
        levelWindow = new lvls([this] { ApplyLevel(); });
    levelWindow->show();
    levelWindow->raise();
    // Enter must reach the window at once, without a click first.
    levelWindow->activateWindow();
}

void Module1::ApplyLevel() {
    if (!levelWindow)
        return;
    const int level = levelWindow->SelectedLevel();
    if (level == 0) {
        services.ShowMessage(levelWindow, QStringLiteral("YOU HAVE TO SELECT ONE"));
        return;
    }
    SetLevel(game, level);

    // Made only now, so that its load step sees the new chances.
    if (!mainWindow)
        mainWindow = std::make_unique<MainWindow>(game, services, [this] { OpenLevelWindow(); });
    mainWindow->show();

    levelWindow->CloseAfterApply();
    levelWindow = nullptr;
    // With the level window gone the keyboard belongs to the main window
    // again, so that "+" submits at once.
    mainWindow->activateWindow();

    const bool gameOver = StartRound(game, [this] { return services.CurrentTime(); });
    mainWindow->ShowRoundStart(gameOver);

    // Opened only after the round start, so that the file's range and
    // chances are what the displays end on, as if OPEN had been pressed now.
    if (!savedGameToOpen.isEmpty()) {
        const QString path = std::exchange(savedGameToOpen, QString());
        // Held even when the file is refused: the player named it, and the
        // dialogs then start beside it.
        services.HoldFileName(path);
        mainWindow->OpenGameFile(path);
    }
}

} // namespace kivra
