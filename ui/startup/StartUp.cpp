// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/StartUp.h"

#include "game/Round.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/LeftTitleWindow.h"
#include "ui/startup/LevelWindow.h"
#include "ui/startup/RightTitleWindow.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <utility>

namespace kivra {

namespace {

// Shows a window whose first frame is ready before it reaches the screen.
// A window's first painting does the slow work of finding and opening its
// fonts (on the program's first, reading the desktop's whole font list) and
// of dressing its widgets in the style, and its first showing makes the
// memory it is drawn in, shared with the X server: together about a tenth of
// a second on a quick machine, which a window mapped first would spend
// standing blank on the screen. So the window is painted once off the screen
// and given its native window and drawing memory before it is shown, and is
// drawn as soon as it is mapped. A window already on the screen is only shown
// again.
//
// The drawing memory is also filled once with the window's background: the
// system hands it out page by page as it is first written, and for the main
// window's 1.9 MB that took about 5 ms of the first drawing after the mapping.
void ShowDrawn(QWidget* window) {
    if (!window->isVisible()) {
        (void)window->grab();
        (void)window->winId();
        if (QBackingStore* store = window->backingStore()) {
            store->resize(window->size());
            const QRegion whole(window->rect());
            store->beginPaint(whole);
            {
                QPainter painter(store->paintDevice());
                painter.fillRect(whole.boundingRect(), window->palette().window());
            }
            store->endPaint();
        }
    }
    window->show();
}

} // namespace

StartUp::StartUp(platform::Services& services) : services_(services) {}

StartUp::~StartUp() {
    // The windows call back into the start-up; none may outlive it.
    delete levelWindow_.data();
    delete leftTitle_.data();
    delete rightTitle_.data();
}

LeftTitleWindow* StartUp::LeftTitle() const {
    return leftTitle_;
}

RightTitleWindow* StartUp::RightTitle() const {
    return rightTitle_;
}

LevelWindow* StartUp::CurrentLevelWindow() const {
    return levelWindow_;
}

MainWindow* StartUp::CurrentMainWindow() const {
    return mainWindow_.get();
}

void StartUp::StartTitleAnimation() {
    rightTitle_ = new RightTitleWindow(services_);
    leftTitle_ = new LeftTitleWindow(services_, *rightTitle_, [this] { OpenLevelWindow(); });
    ShowDrawn(leftTitle_);
    // Shown second, "RA" lies above "KIV" where the two overlap.
    ShowDrawn(rightTitle_);
    leftTitle_->SetTimerInterval(40);
}

void StartUp::OpenLevelWindow() {
    // A window still open stays where it stands; a new one goes to the
    // primary monitor as it is now.
    if (!levelWindow_)
        levelWindow_ = new LevelWindow(services_, [this] { ApplyLevel(); });
    ShowDrawn(levelWindow_);
    levelWindow_->raise();
    // Enter must reach the window at once, without a click first.
    levelWindow_->activateWindow();
}

void StartUp::ApplyLevel() {
    if (!levelWindow_)
        return;
    const int level = levelWindow_->SelectedLevel();
    if (level == 0) {
        //: Message box when OK... is pressed in the level window with no level selected.
        services_.ShowMessage(levelWindow_, QCoreApplication::translate("StartUp", "YOU HAVE TO SELECT ONE"));
        return;
    }
    SetLevel(game_, level);

    // Made only now, once the level is set: the window shows the chances as it
    // is made, as
    // LevelWindowTest.TheMainWindowComesUpWithTheNewChancesBeforeTheLevelWindowClosesAndTheRoundStarts
    // checks.
    if (!mainWindow_)
        mainWindow_ = std::make_unique<MainWindow>(game_, services_, [this] { OpenLevelWindow(); });
    ShowDrawn(mainWindow_.get());

    levelWindow_->CloseAfterApply();
    levelWindow_ = nullptr;
    // With the level window gone the keyboard belongs to the main window
    // again, so that "+" submits at once.
    mainWindow_->activateWindow();

    const bool gameOver = StartRound(game_, [this] { return services_.CurrentTime(); });
    mainWindow_->ShowRoundStart(gameOver);

    // Opened only after the round start, so that the file's range and
    // chances are what the displays end on, as if OPEN had been pressed now.
    if (!savedGameToOpen_.isEmpty()) {
        const QString path = std::exchange(savedGameToOpen_, QString());
        // Held even when the file is refused: the player named it, and the
        // dialogs then start beside it.
        services_.HoldFileName(path);
        mainWindow_->OpenGameFile(path);
    }
}

} // namespace kivra
