// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program: the title animation, then the level window, then the main
// window, until NO or EXIT ends it.

#include "platform/DesktopServices.h"
#include "platform/FontWarmUp.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "platform/PlatformChoice.h"
#include "ui/Look.h"
#include "ui/startup/CommandLine.h"
#include "ui/startup/StartUp.h"

#include <QApplication>
#include <QDir>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

// Reads the command line before any application object exists, so that
// --help, --version and a refusal work without a display. Returns the exit
// code when the program is to end here.
std::optional<int> ReadArguments(int argc, char** argv, QString& savedGame) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const kivra::CommandLine line = kivra::ReadCommandLine(arguments, QDir::currentPath());
    std::fputs(line.out.toLocal8Bit().constData(), stdout);
    std::fputs(line.err.toLocal8Bit().constData(), stderr);
    if (!line.play)
        return line.exitCode;
    savedGame = line.savedGame;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QString savedGame;
    if (const std::optional<int> exitCode = ReadArguments(argc, argv, savedGame))
        return *exitCode;

    // Before the QApplication: it picks its windowing platform when made.
    kivra::platform::ChoosePlatform();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kivra"));
    QApplication::setApplicationDisplayName(QStringLiteral("KIVRA"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kivra"));
    kivra::platform::InstallFontSubstitutions();
    // The desktop's language, before any window exists: every text is
    // translated when its window is built.
    kivra::InstallLanguage(QLocale::system());

    // The program runs while one of its windows exists. The title windows and
    // the level window are tool windows, which never end it; the main window
    // is shown before the level window closes and stays to the end.
    QApplication::setQuitOnLastWindowClosed(true);

    kivra::platform::DesktopServices services;
    kivra::StartUp startUp(services);
    startUp.SetSavedGameToOpen(savedGame);
    startUp.StartTitleAnimation();
    // The title animation and the start sound leave the program seven seconds
    // with little to do: time to look up the fonts the level window and the
    // main window will need, a piece between two frames of the animation,
    // once the title windows stand drawn.
    using std::chrono::milliseconds;
    const kivra::platform::FontWarmUp fontWarmUp(kivra::WindowFonts(), milliseconds(1000), milliseconds(40));
    return QApplication::exec();
}
