// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the level window off screen as it opens, with "LEVEL 1" selected,
// and writes it as a PNG, so that two builds can be compared pixel by pixel.
//
//   kivra_level_screenshot level.png

#include "platform/DesktopServices.h"
#include "platform/Fonts.h"
#include "ui/startup/LevelWindow.h"

#include <QApplication>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: kivra_level_screenshot FILE.png\n";
        return 2;
    }
    kivra::platform::InstallFontSubstitutions();

    kivra::platform::DesktopServices services;
    kivra::LevelWindow window(services, [] {});
    window.show();
    window.activateWindow();
    QApplication::processEvents();

    const QPixmap shot = window.grab();
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
