// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The title animation: where the two title windows stand, when they meet,
// and what the finale does in which order.

#include "FakeServices.h"
#include "QtPrinting.h"
#include "TitleTicks.h"
#include "platform/DesktopServices.h"
#include "ui/startup/LeftTitleWindow.h"
#include "ui/startup/LevelWindow.h"
#include "ui/startup/RightTitleWindow.h"
#include "ui/startup/StartUp.h"
#include "ui/startup/TitleWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kivra {
namespace {

using platform::FakeServices;

void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records the show and hide of the start-up windows, in order, beside the
// sounds the fake hears.
struct WindowLog : QObject {
    std::vector<QString> entries;
    WindowLog() { qApp->installEventFilter(this); }
    ~WindowLog() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QString name = watched->objectName();
        const bool startupWindow = qobject_cast<LeftTitleWindow*>(watched) ||
                                   qobject_cast<RightTitleWindow*>(watched) ||
                                   qobject_cast<LevelWindow*>(watched);
        if (startupWindow && event->type() == QEvent::Show)
            entries.push_back(QStringLiteral("show ") + name);
        if (startupWindow && event->type() == QEvent::Hide)
            entries.push_back(QStringLiteral("hide ") + name);
        return false;
    }
};

TEST(TitleWindows, MainPlacesBothWindowsAtTheScreenEdgesWithTheCreditHidden) {
    // Proves the windows start where the layout puts them, in exact twips and
    // at the nearest pixel, above each other in the right order and ticking.
    FakeServices fake;
    StartUp startUp(fake);
    startUp.StartTitleAnimation();

    ASSERT_TRUE(startUp.LeftTitle() && startUp.RightTitle());
    EXPECT_EQ(startUp.LeftTitle()->Left(), -2580.0f);
    EXPECT_EQ(startUp.RightTitle()->Left(), 11850.0f);
    EXPECT_EQ(startUp.LeftTitle()->geometry(), QRect(-172, 230, 180, 98));
    EXPECT_EQ(startUp.RightTitle()->geometry(), QRect(790, 230, 180, 98));
    EXPECT_TRUE(startUp.LeftTitle()->isVisible());
    EXPECT_TRUE(startUp.RightTitle()->isVisible());
    EXPECT_TRUE(startUp.LeftTitle()->TitleLabel()->isVisible());
    EXPECT_FALSE(startUp.LeftTitle()->CreditLabel()->isVisible());
    EXPECT_FALSE(startUp.RightTitle()->CreditLabel()->isVisible());
    EXPECT_EQ(startUp.LeftTitle()->TitleLabel()->text(), "KIV");
    EXPECT_EQ(startUp.LeftTitle()->CreditLabel()->text(), "BY T ");
    EXPECT_EQ(startUp.RightTitle()->TitleLabel()->text(), "RA?!");
    EXPECT_EQ(startUp.RightTitle()->CreditLabel()->text(), "AVO");
    EXPECT_TRUE(startUp.LeftTitle()->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_TRUE(startUp.RightTitle()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(fake.bypassingWindows, (std::vector<QWidget*>{startUp.RightTitle(), startUp.LeftTitle()}));
    EXPECT_TRUE(startUp.LeftTitle()->AnimationTimer().isActive());
    EXPECT_EQ(startUp.LeftTitle()->AnimationTimer().interval(), 40);
    EXPECT_EQ(startUp.CurrentLevelWindow(), nullptr);
}

TEST(TitleWindows, ATickKeepsTheLeftInExactTwipsAndMovesTheWindowToTheNearestPixel) {
    // Proves a 50-twip step is not lost to pixel rounding: three ticks make
    // exactly 150 twips, 10 pixels, although one tick is 3 1/3 pixels.
    FakeServices fake;
    StartUp startUp(fake);
    startUp.StartTitleAnimation();

    startUp.LeftTitle()->AnimationTick();
    EXPECT_EQ(startUp.LeftTitle()->Left(), -2530.0f);
    EXPECT_EQ(startUp.LeftTitle()->x(), -169); // -168.67
    EXPECT_EQ(startUp.RightTitle()->Left(), 11800.0f);
    EXPECT_EQ(startUp.RightTitle()->x(), 787); // 786.67
    startUp.LeftTitle()->AnimationTick();
    startUp.LeftTitle()->AnimationTick();
    EXPECT_EQ(startUp.LeftTitle()->Left(), -2430.0f);
    EXPECT_EQ(startUp.LeftTitle()->x(), -162);
    EXPECT_EQ(startUp.RightTitle()->x(), 780);
    EXPECT_EQ(startUp.LeftTitle()->y(), 230);
}

struct MeetingCase {
    float screenWidth;
    int finaleTick;
    float kivLeft;
    float raLeft;
};

void PrintTo(const MeetingCase& c, std::ostream* os) {
    *os << "screen width " << c.screenWidth;
}

// Both tables of screen widths name a test case by its width.
template <class Case> std::string WidthName(const testing::TestParamInfo<Case>& info) {
    return "Width" + std::to_string(int(info.param.screenWidth));
}

class TitleMeeting : public testing::TestWithParam<MeetingCase> {};

TEST_P(TitleMeeting, TheFinaleRunsOnTheTickWhereAStopIsFirstReached) {
    // Proves both stop tests, with equality, on the positions the windows
    // report: the finale's tick and the two windows' places at that moment.
    const MeetingCase c = GetParam();
    FakeServices fake;
    fake.primaryScreen.setWidth(int(c.screenWidth) / platform::kTwipsPerPixel);
    StartUp startUp(fake);
    startUp.StartTitleAnimation();
    QPointer<LeftTitleWindow> kiv = startUp.LeftTitle();
    QPointer<RightTitleWindow> ra = startUp.RightTitle();
    float kivAtFinale = 0;
    float raAtFinale = 0;
    fake.onSound = [&](const QString&) {
        kivAtFinale = kiv->Left();
        raAtFinale = ra->Left();
    };

    EXPECT_EQ(TickUntilFinale(*kiv, fake), c.finaleTick);
    EXPECT_EQ(kivAtFinale, c.kivLeft);
    EXPECT_EQ(raAtFinale, c.raLeft);
}

// On every width the windows start as far from the middle as on the 12000-twip
// screen, so they meet there on the same tick, overlapping by 70 twips.
INSTANTIATE_TEST_SUITE_P(
    ScreenWidths, TitleMeeting,
    testing::Values(MeetingCase{12000, 118, 3320, 5950},   // both stops at once, the right one by equality
                    MeetingCase{9600, 118, 2120, 4750},    // 640 pixels
                    MeetingCase{15360, 118, 5000, 7630},   // 1024 pixels
                    MeetingCase{19200, 118, 6920, 9550},   // 1280 pixels
                    MeetingCase{28800, 118, 11720, 14350}, // 1920 pixels
                    MeetingCase{12015, 118, 3327.5f, 5957.5f}), // an odd number of pixels: halves stay exact
    WidthName<MeetingCase>);

// Started from the same middle, the left window always passes its stop line
// 20 twips before the right one reaches its own, so the right stop decides
// only for windows made on primaries of different middles. These cases make
// one window land exactly on its line on a tick where the other is still short
// of its own; the ticks run on an 800-pixel primary at 0, 0, whose lines are
// 5950 (for "RA") and 3300 (for "KIV").
struct StopLineCase {
    const char* name;
    QRect raScreen;  // the primary when "RA" is made
    QRect kivScreen; // the primary when "KIV" is made
    int finaleTick;
    float kivLeft; // at the finale
    float raLeft;
};

void PrintTo(const StopLineCase& c, std::ostream* os) {
    *os << c.name;
}

class TitleStopLine : public testing::TestWithParam<StopLineCase> {};

TEST_P(TitleStopLine, AWindowLandingExactlyOnItsLineStopsOnThatTick) {
    // Proves that each stop test holds on its line itself, not only past it:
    // a window standing exactly there ends the animation on that tick, not one
    // 40 ms step later.
    const StopLineCase c = GetParam();
    FakeServices fake;
    fake.primaryScreen = c.raScreen;
    QPointer<RightTitleWindow> ra = new RightTitleWindow(fake);
    fake.primaryScreen = c.kivScreen;
    QPointer<LeftTitleWindow> kiv = new LeftTitleWindow(fake, *ra, [] {});
    fake.primaryScreen = QRect(0, 0, 800, 600);
    float kivAtFinale = 0;
    float raAtFinale = 0;
    fake.onSound = [&](const QString&) {
        kivAtFinale = kiv->Left();
        raAtFinale = ra->Left();
    };

    EXPECT_EQ(TickUntilFinale(*kiv, fake), c.finaleTick);
    EXPECT_EQ(kivAtFinale, c.kivLeft);
    EXPECT_EQ(raAtFinale, c.raLeft);
    DeleteClosedWindows();
    EXPECT_TRUE(kiv.isNull() && ra.isNull()) << "the finale left a title window open";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TitleStopLine,
    testing::Values(
        // "RA" made on a primary 20 pixels narrower starts 150 twips nearer
        // the middle: it stands on 5950 at tick 115, when "KIV" is 130 short.
        StopLineCase{"RightLandsOnItsLine", {0, 0, 780, 600}, {0, 0, 800, 600}, 115, 3170, 5950},
        // "KIV" made on a primary 2 pixels further right starts 30 twips
        // nearer the middle: it stands on 3300 at tick 117, when "RA" is 50
        // short.
        StopLineCase{"LeftLandsOnItsLine", {0, 0, 800, 600}, {2, 0, 800, 600}, 117, 3300, 6000}),
    [](const testing::TestParamInfo<StopLineCase>& info) { return std::string(info.param.name); });

struct StartCase {
    float screenWidth;
    float kivLeft;
    float raLeft;
    QRect kivWindow;
    QRect raWindow;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << "screen width " << c.screenWidth;
}

class TitleStartPlace : public testing::TestWithParam<StartCase> {};

TEST_P(TitleStartPlace, MainStartsTheWindowsAtTheEdgesOfAStretchOf12000TwipsCentredOnTheScreen) {
    // Proves the start rule on its own and as StartTitleAnimation uses it with the screen
    // width the services report, down to the pixels the windows stand on.
    const StartCase c = GetParam();
    const TitleStart start = TitleStartLefts(c.screenWidth);
    EXPECT_EQ(start.leftWindow, c.kivLeft);
    EXPECT_EQ(start.rightWindow, c.raLeft);

    FakeServices fake;
    fake.primaryScreen.setWidth(int(c.screenWidth) / platform::kTwipsPerPixel);
    StartUp startUp(fake);
    startUp.StartTitleAnimation();
    ASSERT_TRUE(startUp.LeftTitle() && startUp.RightTitle());
    EXPECT_EQ(startUp.LeftTitle()->Left(), c.kivLeft);
    EXPECT_EQ(startUp.RightTitle()->Left(), c.raLeft);
    EXPECT_EQ(startUp.LeftTitle()->geometry(), c.kivWindow);
    EXPECT_EQ(startUp.RightTitle()->geometry(), c.raWindow);
}

INSTANTIATE_TEST_SUITE_P(
    ScreenWidths, TitleStartPlace,
    testing::Values(StartCase{12000, -2580, 11850, {-172, 230, 180, 98}, {790, 230, 180, 98}},
                    StartCase{9600, -3780, 10650, {-252, 230, 180, 98}, {710, 230, 180, 98}},
                    StartCase{15360, -900, 13530, {-60, 230, 180, 98}, {902, 230, 180, 98}},
                    StartCase{19200, 1020, 15450, {68, 230, 180, 98}, {1030, 230, 180, 98}},
                    StartCase{28800, 5820, 20250, {388, 230, 180, 98}, {1350, 230, 180, 98}}),
    WidthName<StartCase>);

TEST(TitleTimer, DoesNotTickBeforeItsIntervalIsSetAndTicksOnceItIs) {
    // Proves "enabled with interval 0" is a timer at rest, not Qt's
    // zero-interval timer that fires without pause, and that the real timer
    // drives the tick once the interval is set.
    FakeServices fake;
    RightTitleWindow ra(fake);
    LeftTitleWindow kiv(fake, ra, [] {});
    kiv.show();
    ra.show();

    EXPECT_TRUE(kiv.TimerEnabled());
    EXPECT_EQ(kiv.TimerInterval(), 0);
    EXPECT_FALSE(kiv.AnimationTimer().isActive());
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(kiv.Left(), -2580.0f);
    EXPECT_EQ(ra.Left(), 11850.0f);

    kiv.SetTimerInterval(40);
    EXPECT_TRUE(kiv.AnimationTimer().isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return kiv.Left() > -2580.0f; }));
    EXPECT_LT(ra.Left(), 11850.0f);
}

TEST(TitleFinale, RunsOnceInItsOrderAndLeavesOnlyTheLevelWindow) {
    // Proves the finale's order: timer off and credit painted before the
    // sound, the level window shown before either title window closes, and
    // nothing of the title windows left afterwards.
    FakeServices fake;
    fake.primaryScreen.setWidth(1280);
    WindowLog log;
    StartUp startUp(fake);
    startUp.StartTitleAnimation();
    QPointer<LeftTitleWindow> kiv = startUp.LeftTitle();
    QPointer<RightTitleWindow> ra = startUp.RightTitle();
    const QWidget* const kivWindow = kiv;
    const QWidget* const raWindow = ra;
    bool timerStoppedDuringSound = false;
    bool creditShownDuringSound = false;
    std::vector<QWidget*> paintedBeforeSound;
    fake.onSound = [&](const QString& name) {
        log.entries.push_back(QStringLiteral("sound ") + name);
        timerStoppedDuringSound = !kiv->TimerEnabled() && !kiv->AnimationTimer().isActive();
        creditShownDuringSound = kiv->CreditLabel()->isVisible() && ra->CreditLabel()->isVisible();
        paintedBeforeSound = fake.repaintedWindows;
    };
    log.entries.clear();

    TickUntilFinale(*kiv, fake);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    DeleteClosedWindows();

    EXPECT_TRUE(timerStoppedDuringSound);
    EXPECT_TRUE(creditShownDuringSound);
    EXPECT_NE(std::find(paintedBeforeSound.begin(), paintedBeforeSound.end(), kivWindow),
              paintedBeforeSound.end());
    EXPECT_NE(std::find(paintedBeforeSound.begin(), paintedBeforeSound.end(), raWindow),
              paintedBeforeSound.end());
    EXPECT_EQ(log.entries, (std::vector<QString>{"sound begin.wav", "show lvls", "hide KIV", "hide RA"}));
    EXPECT_EQ(fake.sounds, std::vector<QString>{"begin.wav"});
    EXPECT_TRUE(kiv.isNull());
    EXPECT_TRUE(ra.isNull());
    EXPECT_EQ(startUp.LeftTitle(), nullptr);
    EXPECT_EQ(startUp.RightTitle(), nullptr);
    ASSERT_TRUE(startUp.CurrentLevelWindow());
    EXPECT_TRUE(startUp.CurrentLevelWindow()->isVisible());
}

TEST(TitleFinale, OpensTheLevelWindowWhenBeginWavIsMissing) {
    // Proves the finale asks for begin.wav in the program folder and goes on
    // whatever the sound service makes of a missing file.
    QTemporaryDir emptyFolder;
    ASSERT_TRUE(emptyFolder.isValid());
    FakeServices fake;
    fake.programFolder = emptyFolder.path();
    StartUp startUp(fake);
    startUp.StartTitleAnimation();

    TickUntilFinale(*startUp.LeftTitle(), fake);

    EXPECT_EQ(fake.soundPaths, std::vector<QString>{emptyFolder.path() + "/begin.wav"});
    ASSERT_TRUE(startUp.CurrentLevelWindow());
    EXPECT_TRUE(startUp.CurrentLevelWindow()->isVisible());
}

TEST(TitleFinale, TheRealProgramFolderHoldsBeginWav) {
    // Proves the path the finale builds with the real services names the
    // begin.wav that the build puts beside the program.
    platform::DesktopServices real;
    const QString path = platform::AssetPath(real, QStringLiteral("begin.wav"));
    EXPECT_EQ(path, real.ProgramFolder() + "/begin.wav");
    EXPECT_EQ(QDir(real.ProgramFolder()).canonicalPath(), QDir(platform::BuildDataFolder()).canonicalPath());
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

} // namespace
} // namespace kivra
