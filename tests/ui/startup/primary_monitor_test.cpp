// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a desktop of several monitors every window of the game stands on the
// primary one, wherever that is, at the places it has on a lone screen, and
// a window already shown stays where it stands when the monitors change.

#include "FakeServices.h"
#include "QtPrinting.h"
#include "TitleTicks.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/LeftTitleWindow.h"
#include "ui/startup/LevelWindow.h"
#include "ui/startup/RightTitleWindow.h"
#include "ui/startup/StartUp.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace kivra {
namespace {

using platform::FakeServices;

struct PrimaryCase {
    const char* name;
    QPoint corner; // the primary's top-left corner on the desktop, in pixels
    int width;     // the primary's width in pixels
    // The title windows' x at the start and when they meet, and their y.
    int kivStartX;
    int raStartX;
    int kivMeetX;
    int raMeetX;
    int titleY;
    QPoint levelWindow; // the level window's top-left corner
    QPoint mainWindow;  // the main window's top-left corner
    QSize mainSize = {800, 585};
};

void PrintTo(const PrimaryCase& c, std::ostream* os) {
    *os << c.name;
}

void ClickChangeLevel(MainWindow& window) {
    auto* button = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

class PrimaryMonitor : public testing::TestWithParam<PrimaryCase> {};

TEST_P(PrimaryMonitor, EveryWindowStandsAtItsPlaceCountedFromThePrimarysCorner) {
    // Proves the whole start-up on the primary monitor: the title windows
    // start at the edges of the stretch centred on it and meet at its middle
    // on the same tick as on a lone screen, the level window and the main
    // window stand at their places from its corner, and Change LEVEL opens
    // the level window there again.
    const PrimaryCase c = GetParam();
    FakeServices fake;
    fake.placeholderPictures = true;
    fake.primaryScreen = QRect(c.corner, QSize(c.width, 600));
    StartUp startUp(fake);
    startUp.StartTitleAnimation();
    QPointer<LeftTitleWindow> kiv = startUp.LeftTitle();
    QPointer<RightTitleWindow> ra = startUp.RightTitle();
    ASSERT_TRUE(kiv && ra);
    EXPECT_EQ(kiv->geometry(), QRect(c.kivStartX, c.titleY, 180, 98));
    EXPECT_EQ(ra->geometry(), QRect(c.raStartX, c.titleY, 180, 98));

    QRect kivAtFinale;
    QRect raAtFinale;
    fake.onSound = [&](const QString&) {
        kivAtFinale = kiv->geometry();
        raAtFinale = ra->geometry();
    };
    EXPECT_EQ(TickUntilFinale(*kiv, fake), 118);
    EXPECT_EQ(kivAtFinale, QRect(c.kivMeetX, c.titleY, 180, 98));
    EXPECT_EQ(raAtFinale, QRect(c.raMeetX, c.titleY, 180, 98));

    ASSERT_TRUE(startUp.CurrentLevelWindow());
    EXPECT_EQ(startUp.CurrentLevelWindow()->geometry(), QRect(c.levelWindow, QSize(328, 260)));

    startUp.ApplyLevel();
    MainWindow* main = startUp.CurrentMainWindow();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->geometry(), QRect(c.mainWindow, c.mainSize));

    ClickChangeLevel(*main);
    ASSERT_TRUE(startUp.CurrentLevelWindow());
    EXPECT_EQ(startUp.CurrentLevelWindow()->geometry(), QRect(c.levelWindow, QSize(328, 260)));
}

// The places on a lone 800-pixel screen, for comparison: titles from -172 and
// 790 to 221 and 397 at y 230, the level window at 203, 60, the main window at
// 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Desktops, PrimaryMonitor,
    testing::Values(
        PrimaryCase{"LoneScreen", {0, 0}, 800, -172, 790, 221, 397, 230, {203, 60}, {0, 0}},
        // 1920 pixels at the right of a 1280-pixel monitor: they meet round
        // 2240, where a lone 1920-pixel screen has them meet round 960.
        PrimaryCase{"RightOfAnother", {1280, 0}, 1920, 1668, 2630, 2061, 2237, 230, {1483, 60}, {1280, 0}},
        // At the left of the desktop's origin, as a monitor left of the
        // desktop's first one is.
        PrimaryCase{"AtANegativeX", {-1920, 0}, 1920, -1532, -570, -1139, -963, 230, {-1717, 60}, {-1920, 0}},
        // Below another monitor, and one 1280 pixels wide.
        PrimaryCase{"BelowAnother", {0, 1024}, 1280, 68, 1030, 461, 637, 1254, {203, 1084}, {0, 1024}},
        // 640 pixels: the stretch is wider than the monitor, so the windows
        // start further out on both sides, and the main window opens drawn
        // smaller, as wide as the monitor.
        PrimaryCase{"NarrowerThan800",
                    {1280, 200},
                    640,
                    1028,
                    1990,
                    1421,
                    1597,
                    430,
                    {1483, 260},
                    {1280, 200},
                    {640, 468}}),
    [](const testing::TestParamInfo<PrimaryCase>& info) { return std::string(info.param.name); });

TEST(PrimaryMonitorChange, WindowsShownStayWhereTheyStandAndTheNextOneGoesToTheNewPrimary) {
    // Proves that a change of primary monitor moves nothing already on the
    // screen, while the level window that Change LEVEL opens next stands on
    // the primary as it is then.
    FakeServices fake;
    fake.placeholderPictures = true;
    StartUp startUp(fake);
    startUp.StartTitleAnimation();
    TickUntilFinale(*startUp.LeftTitle(), fake);
    startUp.ApplyLevel();
    MainWindow* main = startUp.CurrentMainWindow();
    ASSERT_TRUE(main);

    fake.primaryScreen = QRect(1280, 0, 1920, 1080);
    ClickChangeLevel(*main);
    QPointer<LevelWindow> level = startUp.CurrentLevelWindow();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->geometry(), QRect(1483, 60, 328, 260));
    EXPECT_EQ(main->geometry(), QRect(0, 0, 800, 585));

    // Change LEVEL again while the level window is open shows the same
    // window where it stands, although the primary has moved once more.
    fake.primaryScreen.moveTopLeft(QPoint(-1920, 0));
    ClickChangeLevel(*main);
    EXPECT_EQ(startUp.CurrentLevelWindow(), level.data());
    EXPECT_EQ(level->geometry(), QRect(1483, 60, 328, 260));
    EXPECT_EQ(main->geometry(), QRect(0, 0, 800, 585));
}

TEST(PrimaryMonitorChange, TitleWindowsDoNotJumpAndStopOncePastTheNewPrimarysMiddle) {
    // Proves that the sliding title windows keep their places when another
    // monitor becomes the primary, move one step on, and end the animation
    // at once since they have passed its middle; the level window then opens
    // on the new primary.
    FakeServices fake;
    StartUp startUp(fake);
    startUp.StartTitleAnimation();
    QPointer<LeftTitleWindow> kiv = startUp.LeftTitle();
    QPointer<RightTitleWindow> ra = startUp.RightTitle();
    for (int i = 0; i < 10; ++i)
        kiv->AnimationTick();
    ASSERT_TRUE(fake.sounds.empty());
    const float kivLeft = kiv->Left();
    const float raLeft = ra->Left();

    fake.primaryScreen = QRect(1280, 0, 1920, 1080);
    float kivAtFinale = 0;
    float raAtFinale = 0;
    fake.onSound = [&](const QString&) {
        kivAtFinale = kiv->Left();
        raAtFinale = ra->Left();
    };
    kiv->AnimationTick();

    EXPECT_EQ(fake.sounds, std::vector<QString>{"begin.wav"});
    EXPECT_EQ(kivAtFinale, kivLeft + 50);
    EXPECT_EQ(raAtFinale, raLeft - 50);
    ASSERT_TRUE(startUp.CurrentLevelWindow());
    EXPECT_EQ(startUp.CurrentLevelWindow()->geometry(), QRect(1483, 60, 328, 260));
}

} // namespace
} // namespace kivra
