// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the main window off screen in the middle of a round, with the host
// answering a miss, and writes it as a PNG: the picture in the docs. With
// "prompt" it draws the end-of-game prompt after a fifth round won instead.
//
//   kivra_main_screenshot docs/screenshot-main.png [prompt]

#include "FakeServices.h"

#include "game/Round.h"
#include "platform/Fonts.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool prompt = argc == 3 && QByteArray(argv[2]) == "prompt";
    if (argc != 2 && !prompt) {
        QTextStream(stderr) << "usage: kivra_main_screenshot FILE.png [prompt]\n";
        return 2;
    }
    kivra::platform::InstallFontSubstitutions();

    kivra::platform::FakeServices services;
    kivra::GameState game;
    kivra::SetLevel(game, 1);
    kivra::MainWindow window(game, services, [] {});
    // minute 21, second 38: the hidden number is 40
    services.now = kivra::TimeOfDay{10, 21, 38};
    kivra::StartRound(game, [&] { return services.CurrentTime(); });
    window.ShowRoundStart(false);
    window.show();
    window.activateWindow(); // so the focus on OPEN shows
    QApplication::processEvents();

    if (prompt) {
        game.rounds = 4;
        game.score = kivra::Number(60);
    }
    // 40 hits the hidden number; 42 misses it
    for (const char* name : {"Cmd4", prompt ? "Cmd0" : "cmd2", "cmdg"})
        window.findChild<QPushButton*>(QString::fromLatin1(name))->click();

    const QPixmap shot = window.grab();
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
