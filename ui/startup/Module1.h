#pragma once

// The program's one module: the game variables for the whole run, and the
// procedures that carry the program from the title animation through the
// level window to the main window.

#include "game/GameState.h"
#include "platform/Services.h"

#include <QPointer>

#include <memory>

namespace kivra {

class KIV;
class RA;
class lvls;
class MainWindow;

class Module1 {
public:
    explicit Module1(platform::Services& services);
    ~Module1();
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    // Shows the title windows and starts the animation; returns at once.
    void Main();

    // OK of the level window: applies the selected level and starts a round,
    // or, with none selected, asks for one and changes nothing.
    void ApplyLevel();

    // Shows the level window, made afresh unless it is still open. Not modal.
    void OpenLevelWindow();

    GameState game;
    platform::Services& services;

    // A saved game named on the command line, as an absolute path: the first
    // applied level opens it as OPEN would, and then it is cleared.
    QString savedGameToOpen;

    // Each window is made when first shown. The title windows and the level
    // window delete themselves when closed, which clears these pointers.
    QPointer<KIV> kiv;
    QPointer<RA> ra;
    QPointer<lvls> levelWindow;
    std::unique_ptr<MainWindow> mainWindow; // made at the first ApplyLevel, never closed
};

} // namespace kivra
