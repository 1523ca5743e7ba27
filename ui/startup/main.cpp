// The program: the title animation, then the level window, then the main
// window, until NO or EXIT ends it.

#include "platform/DesktopServices.h"
#include "platform/Fonts.h"
#include "platform/PlatformChoice.h"
#include "ui/startup/Module1.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Before the QApplication: it picks its windowing platform when made.
    kivra::platform::ChoosePlatform();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kivra"));
    QApplication::setApplicationDisplayName(QStringLiteral("KIVRA"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kivra"));
    kivra::platform::InstallFontSubstitutions();

    // The program runs while one of its windows exists. The title windows and
    // the level window are tool windows, which never end it; the main window
    // is shown before the level window closes and stays to the end.
    QApplication::setQuitOnLastWindowClosed(true);

    kivra::platform::DesktopServices services;
    kivra::Module1 module(services);
    module.Main();
    return QApplication::exec();
}
