// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The start-up: the game variables for the whole run, and the procedures
// that carry the program from the title animation through the level window
// to the main window.

#include "game/GameState.h"
#include "platform/Services.h"

#include <QPointer>

#include <memory>

namespace kivra {

class LeftTitleWindow;
class RightTitleWindow;
class LevelWindow;
class MainWindow;

class StartUp {
public:
    explicit StartUp(platform::Services& services);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // Shows the title windows and starts the animation; returns at once.
    void StartTitleAnimation();

    // OK of the level window: applies the selected level and starts a round,
    // or, with none selected, asks for one and changes nothing.
    void ApplyLevel();

    // Shows the level window, made afresh unless it is still open. Not modal.
    void OpenLevelWindow();

    // A saved game named on the command line, as an absolute path: the first
    // applied level opens it as OPEN would, and then it is cleared.
    void SetSavedGameToOpen(const QString& path) { savedGameToOpen_ = path; }
    const QString& SavedGameToOpen() const { return savedGameToOpen_; }

    // The windows, each null until made and again once closed.
    LeftTitleWindow* LeftTitle() const;
    RightTitleWindow* RightTitle() const;
    LevelWindow* CurrentLevelWindow() const;
    MainWindow* CurrentMainWindow() const;

    GameState& Game() { return game_; }
    const GameState& Game() const { return game_; }

private:
    GameState game_;
    platform::Services& services_;
    QString savedGameToOpen_;

    // Each window is made when first shown. The title windows and the level
    // window delete themselves when closed, which clears these pointers.
    QPointer<LeftTitleWindow> leftTitle_;
    QPointer<RightTitleWindow> rightTitle_;
    QPointer<LevelWindow> levelWindow_;
    std::unique_ptr<MainWindow> mainWindow_; // made at the first ApplyLevel, never closed
};

} // namespace kivra
