// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the main window off screen in the middle of a round, with the host
// answering a miss, and writes it as a PNG: the picture in the docs. A second
// word draws another step instead, so that two builds can be compared pixel
// by pixel: "round" (a round just started), "invalid", "won", "lost",
// "prompt" (the end-of-game prompt after a fifth round won), "yes" (after
// YES) and "del" (after DEL). A third word draws the window in a language
// ("de", "pt_BR", ...; English without it), as a desktop in that language
// shows it.
//
//   kivra_main_screenshot docs/screenshot-main.png [STEP [LANGUAGE]]

#include "FakeServices.h"

#include "game/Round.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString step = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("miss");
    const QString language = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("C");
    const QStringList steps{"miss", "round", "invalid", "won", "lost", "prompt", "yes", "del"};
    if (argc < 2 || argc > 4 || !steps.contains(step)) {
        QTextStream(stderr) << "usage: kivra_main_screenshot FILE.png [" << steps.join(QLatin1Char('|'))
                            << " [LANGUAGE]]\n";
        return 2;
    }
    kivra::platform::InstallFontSubstitutions();
    if (kivra::InstallLanguage(QLocale(language)).section(QLatin1Char('_'), 0, 0) !=
            QLocale(language).name().section(QLatin1Char('_'), 0, 0) &&
        language != QLatin1String("C")) {
        QTextStream(stderr) << "KIVRA does not speak " << language << "\n";
        return 2;
    }

    kivra::platform::FakeServices services;
    kivra::GameState game;
    kivra::SetLevel(game, 1);
    kivra::MainWindow window(game, services, [] {});
    // minute 21, second 38: the hidden number is 40
    services.now = kivra::TimeOfDay{10, 21, 38};
    kivra::StartRound(game, [&] { return services.CurrentTime(); });
    window.ShowRoundStart(false);
    window.show();
    // KIVRA_SCREENSHOT_SIZE=WIDTHxHEIGHT: the window at another size, as the
    // player may resize it.
    if (const QStringList size = qEnvironmentVariable("KIVRA_SCREENSHOT_SIZE").split(QLatin1Char('x'));
        size.size() == 2)
        window.resize(size[0].toInt(), size[1].toInt());
    window.activateWindow(); // so the focus on OPEN shows
    QApplication::processEvents();

    if (step == "prompt" || step == "yes") {
        game.rounds = 4;
        game.score = kivra::Number(60);
    }
    if (step == "lost")
        game.tries = 9;
    // 40 hits the hidden number; 42 misses it; 150 lies outside the range
    QStringList clicks;
    if (step == "miss" || step == "lost")
        clicks = {"Cmd4", "cmd2", "cmdg"};
    else if (step == "won" || step == "prompt")
        clicks = {"Cmd4", "Cmd0", "cmdg"};
    else if (step == "yes")
        clicks = {"Cmd4", "Cmd0", "cmdg", "cmdyes"};
    else if (step == "invalid")
        clicks = {"cmd1", "Cmd5", "Cmd0", "cmdg"};
    else if (step == "del")
        clicks = {"Cmd4", "cmd2", "Cmddel"};
    for (const QString& name : clicks)
        window.findChild<QPushButton*>(name)->click();
    QApplication::processEvents();

    const QPixmap shot = window.grab();
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
