// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's own answer about the primary monitor, on a desktop of two
// monitors whose primary stands neither at the left nor at the top: 1280 x
// 1024 pixels at 1920, 300, beside a 1920 x 1080 monitor at 0, 0. Every window
// of the game must count its place from that corner, as the real desktop
// reports it, not from the desktop's origin.
//
// Qt's off-screen platform makes the two monitors from a file written here
// before the application starts, so this runs in a program of its own.

#include "FakeServices.h"
#include "QtPrinting.h"
#include "TitleTicks.h"
#include "platform/DesktopServices.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/LeftTitleWindow.h"
#include "ui/startup/LevelWindow.h"
#include "ui/startup/RightTitleWindow.h"
#include "ui/startup/StartUp.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace kivra {
namespace {

using platform::DesktopServices;
using platform::FakeServices;

const QRect kPrimary(1920, 300, 1280, 1024);

// The recording fake, but with the real desktop's answer about the primary
// monitor, so that a whole start-up runs on it without sound or dialogs.
struct FakeOnTheRealScreen : FakeServices {
    DesktopServices desktop;
    QRect PrimaryScreen() override { return desktop.PrimaryScreen(); }
    QRect PrimaryWorkArea() override { return desktop.PrimaryWorkArea(); }
};

TEST(MovedPrimary, TheDesktopReportsThePrimaryMonitorWhereItStands) {
    // Proves the setting up first, so that a failure below is not blamed on
    // the program: Qt sees both monitors, the moved one as the primary.
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), kPrimary);

    DesktopServices services;
    EXPECT_EQ(services.PrimaryScreen(), kPrimary);
    // No panel: the whole monitor is free.
    EXPECT_EQ(services.PrimaryWorkArea(), kPrimary);
}

TEST(MovedPrimary, EveryWindowStandsAtItsPlaceCountedFromThePrimarysCorner) {
    // Proves that each window of a whole start-up takes the desktop's primary
    // monitor for its corner: the title windows start at the edges of the
    // stretch centred on it and meet at its middle, the level window and the
    // main window stand at their places from its corner. The places are a
    // lone 1280 x 1024 screen's, moved by 1920, 300.
    FakeOnTheRealScreen services;
    services.placeholderPictures = true;
    StartUp startUp(services);
    startUp.StartTitleAnimation();
    QPointer<LeftTitleWindow> kiv = startUp.LeftTitle();
    QPointer<RightTitleWindow> ra = startUp.RightTitle();
    ASSERT_TRUE(kiv && ra);
    EXPECT_EQ(kiv->geometry(), QRect(1920 + 68, 300 + 230, 180, 98));
    EXPECT_EQ(ra->geometry(), QRect(1920 + 1030, 300 + 230, 180, 98));

    QRect kivAtFinale;
    QRect raAtFinale;
    services.onSound = [&](const QString&) {
        kivAtFinale = kiv->geometry();
        raAtFinale = ra->geometry();
    };
    EXPECT_EQ(TickUntilFinale(*kiv, services), 118);
    EXPECT_EQ(kivAtFinale, QRect(1920 + 461, 300 + 230, 180, 98));
    EXPECT_EQ(raAtFinale, QRect(1920 + 637, 300 + 230, 180, 98));

    ASSERT_TRUE(startUp.CurrentLevelWindow());
    EXPECT_EQ(startUp.CurrentLevelWindow()->geometry(), QRect(1920 + 203, 300 + 60, 328, 260));
    startUp.ApplyLevel();
    ASSERT_TRUE(startUp.CurrentMainWindow());
    EXPECT_EQ(startUp.CurrentMainWindow()->geometry(), QRect(1920, 300, 800, 585));
}

} // namespace
} // namespace kivra

int main(int argc, char** argv) {
    // The off-screen platform with two monitors; whatever platform the
    // environment names, this test needs this one. The platform makes the
    // monitor whose name sorts first the primary, whatever the list's order,
    // so the primary is also named and listed first; the first test checks
    // that Qt sees them so.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("monitors.json"));
    QFile file(config);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write the monitors' file %s\n", qPrintable(config));
        return 1;
    }
    file.write(R"({"screens": [
        {"name": "1 primary", "x": 1920, "y": 300, "width": 1280, "height": 1024,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "2 other", "x": 0, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qunsetenv("QT_SCALE_FACTOR");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    kivra::platform::InstallFontSubstitutions();
    kivra::InstallLanguage(QLocale::system());
    return RUN_ALL_TESTS();
}
