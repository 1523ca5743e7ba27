// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window at every size the player gives it: the layout drawn at the
// largest scale that fits, centred, the game untouched by a resize; full
// screen with F11; moved and resized by its background and border; and
// opened small enough to stand whole between the desktop's panels.

#include "MainWindowFixture.h"

#include "assets/LayoutPictures.h"
#include "platform/Language.h"
#include "ui/Twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>

#include <cmath>
#include <map>

namespace kivra::test {
namespace {

using ResizeTest = MainWindowTest;

// Each control's place and font size, by object name.
struct Placed {
    QRect place;
    double points;
    friend bool operator==(const Placed&, const Placed&) = default;
};

std::map<QString, Placed> Places(const QWidget& window) {
    std::map<QString, Placed> places;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        places[child->objectName()] = {child->geometry(), child->font().pointSizeF()};
    return places;
}

// A font of the layout at a scale: never larger than that many times its
// size, and smaller by no more than the rounding of letters and borders to
// whole pixels asks.
void ExpectScaledPoints(double points, double atOne, double scale) {
    EXPECT_LE(points, atOne * scale + 1e-9);
    EXPECT_GE(points, atOne * scale * 0.85);
}

void ResizeTo(QWidget& window, QSize size) {
    window.resize(size);
    QCoreApplication::processEvents();
}

struct SizeCase {
    QSize window;
    double scale;
    QPoint origin; // where the layout's corner lands, the scene centred
};

// Every control stands where the layout puts it, multiplied by the scale
// and moved to the centred corner, within a pixel, as each edge is rounded on
// its own; its font grows alike, but for the little that keeps a text from
// outgrowing its box (see FontAtScale).
TEST_F(ResizeTest, EveryControlAndFontScalesAlikeAndTheSceneStandsCentred) {
    const std::map<QString, Placed> atOne = Places(*window);
    const SizeCase cases[] = {
        {{1600, 1170}, 2, {0, 0}},
        {{1600, 585}, 1, {400, 0}},
        {{800, 1000}, 1, {0, 207}},
        {{3840, 2160}, 2160.0 / 585, {443, 0}},
        {{480, 351}, 0.6, {0, 0}},
        {{1200, 700}, 700.0 / 585, {-1, 0}}, // centred across: (1200 - 957) / 2
    };
    for (const SizeCase& c : cases) {
        ResizeTo(*window, c.window);
        SCOPED_TRACE(testing::Message() << c.window.width() << " x " << c.window.height());
        EXPECT_NEAR(window->Scale(), c.scale, 1e-9);
        const int across = int(std::lround(800 * c.scale));
        const QPoint origin = c.origin.x() < 0 ? QPoint((c.window.width() - across) / 2, c.origin.y()) : c.origin;
        for (const auto& [name, placed] : Places(*window)) {
            const Placed& before = atOne.at(name);
            SCOPED_TRACE(name.toStdString());
            EXPECT_NEAR(placed.place.left(), origin.x() + before.place.left() * c.scale, 1);
            EXPECT_NEAR(placed.place.top(), origin.y() + before.place.top() * c.scale, 1);
            EXPECT_NEAR(placed.place.width(), before.place.width() * c.scale, 1.5);
            EXPECT_NEAR(placed.place.height(), before.place.height() * c.scale, 1.5);
            ExpectScaledPoints(placed.points, before.points, c.scale);
        }
    }
}

// Back at the layout's size the window is what it was: from a larger size
// pixel for pixel, the picture button's picture, borders and pictures
// included; from a smaller one every control at its place in its font (the
// font engine may then smooth the tall title's edges a shade differently).
TEST_F(ResizeTest, BackAtItsOwnSizeTheWindowIsWhatItWas) {
    // Once the window is active, its focused button shows the focus.
    QCoreApplication::processEvents();
    const QImage before = window->grab().toImage();
    const std::map<QString, Placed> places = Places(*window);
    for (const QSize size : {QSize(1600, 1170), QSize(1200, 878), QSize(800, 585)})
        ResizeTo(*window, size);
    EXPECT_EQ(Places(*window), places);
    EXPECT_TRUE(window->grab().toImage() == before);
    for (const QSize size : {QSize(517, 400), QSize(800, 585)})
        ResizeTo(*window, size);
    EXPECT_EQ(Places(*window), places);
}

// Larger, the pictures are drawn for the size they are shown at, not left at
// their own size in a larger box; the window's dark blue fills what the
// scene leaves.
TEST_F(ResizeTest, PicturesGrowWithTheirControlsAndTheWindowsBlueFillsTheSides) {
    ResizeTo(*window, QSize(1600, 800));
    for (const QLabel* picture : {Label("ass"), ui.happyFace, ui.sadFace}) {
        SCOPED_TRACE(picture->objectName().toStdString());
        EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), picture->size());
    }
    EXPECT_EQ(window->grab().toImage().pixelColor(5, 400), ColorFromBgr(0x80251E));
    // The picture button's picture, drawn by a style sheet at its own size
    // only, is its icon at any other scale.
    const QSizeF natural = QPixmap(QString::fromLatin1(kSubmitPicture)).size();
    EXPECT_EQ(ui.submit->iconSize(), (natural * window->Scale()).toSize());
    EXPECT_FALSE(ui.submit->icon().isNull());
}

// A window mirrored for Hebrew is drawn larger mirrored: the command buttons
// stay at the right edge of the drawing, the keypad keeps 1 2 3 from left
// to right.
TEST(ResizeMirroredTest, AMirroredWindowGrowsMirrored) {
    ASSERT_EQ(InstallLanguage(QLocale(QStringLiteral("he"))), QStringLiteral("he"));
    platform::FakeServices services;
    services.placeholderPictures = true;
    GameState game;
    SetLevel(game, 1);
    {
        MainWindow window(game, services, [] {});
        window.show();
        window.resize(1600, 1170);
        QCoreApplication::processEvents();
        const auto* open = window.findChild<QPushButton*>(QStringLiteral("cmdopen"));
        const auto* one = window.findChild<QPushButton*>(QStringLiteral("cmd1"));
        const auto* three = window.findChild<QPushButton*>(QStringLiteral("cmd3"));
        ASSERT_TRUE(open && one && three);
        EXPECT_EQ(open->geometry().right(), 1599);
        EXPECT_EQ(open->width(), 178);
        EXPECT_LT(one->x(), three->x());
    }
    InstallLanguage(QLocale::c());
}

// A picture whose file is missing is not drawn from its drawing at another
// size either: the player was told it is missing, and it stays so.
TEST(ResizeMissingPictureTest, AMissingPictureStaysMissingAtEverySize) {
    platform::FakeServices services;
    services.failingPictures.insert(QStringLiteral("boss2.bmp"));
    GameState game;
    SetLevel(game, 1);
    MainWindow window(game, services, [] {});
    window.show();
    window.resize(1600, 1170);
    QCoreApplication::processEvents();
    ASSERT_DOUBLE_EQ(window.Scale(), 2);
    auto* host = window.findChild<QLabel*>(QStringLiteral("ass"));
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->pixmap().isNull());
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("Image3"))->pixmap().isNull());
}

// A resize changes nothing of the game on show, nor where the keyboard is.
TEST_F(ResizeTest, AResizeKeepsEveryDisplayTheBalloonTheFacesAndTheFocus) {
    Submit(25);
    Key(3);
    ui.digits[3]->setFocus();
    const Screen before = Look();
    ResizeTo(*window, QSize(1500, 900));
    Screen after = Look();
    // The two texts whose size the prompt sets grow with the scene.
    ExpectScaledPoints(after.saysPoints, before.saysPoints, window->Scale());
    ExpectScaledPoints(after.entryPoints, before.entryPoints, window->Scale());
    after.saysPoints = before.saysPoints;
    after.entryPoints = before.entryPoints;
    EXPECT_EQ(after, before);
    EXPECT_EQ(QApplication::focusWidget(), ui.digits[3]);
}

// The prompt's smaller texts, set while the window is large, are as much
// smaller there as at the layout's size.
TEST_F(ResizeTest, TextsShrunkByThePromptFollowTheScale) {
    ResizeTo(*window, QSize(1600, 1170));
    game.rounds = 4;
    Submit(40);
    ASSERT_TRUE(ui.yes->isVisible());
    ExpectScaledPoints(ui.hostSays->font().pointSizeF(), MainWindow::kPromptQuestionPoints, 2);
    ExpectScaledPoints(ui.entryDisplay->font().pointSizeF(), MainWindow::kPromptScorePoints, 2);
    ResizeTo(*window, QSize(800, 585));
    EXPECT_DOUBLE_EQ(ui.hostSays->font().pointSizeF(), MainWindow::kPromptQuestionPoints);
}

// F11 fills the screen and gives the window back at its earlier size;
// Escape gives it back too, and does nothing when the window is not full
// screen. The keyboard stays where it was.
TEST_F(ResizeTest, F11AndEscapeTakeTheWindowInAndOutOfFullScreen) {
    ui.digits[5]->setFocus();
    const QRect before = window->geometry();
    QTest::keyClick(ui.digits[5], Qt::Key_F11);
    EXPECT_TRUE(window->isFullScreen());
    QTest::keyClick(ui.digits[5], Qt::Key_F11);
    EXPECT_FALSE(window->isFullScreen());
    QTest::keyClick(ui.digits[5], Qt::Key_F11);
    QTest::keyClick(ui.digits[5], Qt::Key_Escape);
    EXPECT_FALSE(window->isFullScreen());
    QTest::keyClick(ui.digits[5], Qt::Key_Escape);
    EXPECT_FALSE(window->isFullScreen());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->geometry(), before);
    EXPECT_EQ(QApplication::focusWidget(), ui.digits[5]);
    EXPECT_EQ(ui.entryDisplay->text(), QString());
}

// Sends the window a mouse event at a point, as the pointer gives it.
void Mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Near its border, the border pressed follows the pointer at once. The
// background moves the window once the pressed pointer is dragged, so that
// a click or a double click there moves nothing; a press on a button only
// presses it.
TEST_F(ResizeTest, TheDraggedBackgroundMovesTheWindowAndItsBorderResizesIt) {
    const struct {
        QPoint at;
        Qt::Edges edges;
    } borders[] = {
        {{796, 580}, Qt::RightEdge | Qt::BottomEdge},
        {{2, 560}, Qt::LeftEdge},
        {{400, 1}, Qt::TopEdge},
    };
    for (const auto& press : borders) {
        services.windowSystemRequests.clear();
        Mouse(*window, QEvent::MouseButtonPress, press.at, Qt::LeftButton);
        Mouse(*window, QEvent::MouseButtonRelease, press.at, Qt::NoButton);
        EXPECT_EQ(services.windowSystemRequests, std::vector<Qt::Edges>{press.edges})
            << press.at.x() << ", " << press.at.y();
    }

    services.windowSystemRequests.clear();
    Mouse(*window, QEvent::MouseButtonPress, {300, 560}, Qt::LeftButton);
    Mouse(*window, QEvent::MouseButtonRelease, {300, 560}, Qt::NoButton);
    EXPECT_TRUE(services.windowSystemRequests.empty());
    Mouse(*window, QEvent::MouseButtonPress, {300, 560}, Qt::LeftButton);
    Mouse(*window, QEvent::MouseMove, {301, 560}, Qt::LeftButton);
    EXPECT_TRUE(services.windowSystemRequests.empty());
    Mouse(*window, QEvent::MouseMove, {330, 560}, Qt::LeftButton);
    EXPECT_EQ(services.windowSystemRequests, std::vector<Qt::Edges>{Qt::Edges{}});
    Mouse(*window, QEvent::MouseButtonRelease, {330, 560}, Qt::NoButton);

    // A label passes what it does not use on to the window.
    services.windowSystemRequests.clear();
    QLabel* caption = Label("Label7");
    Mouse(*caption, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    Mouse(*caption, QEvent::MouseMove, {40, 5}, Qt::LeftButton);
    EXPECT_EQ(services.windowSystemRequests, std::vector<Qt::Edges>{Qt::Edges{}});
    Mouse(*caption, QEvent::MouseButtonRelease, {40, 5}, Qt::NoButton);

    services.windowSystemRequests.clear();
    Click("Cmd5");
    EXPECT_TRUE(services.windowSystemRequests.empty());
    EXPECT_EQ(ui.entryDisplay->text(), QStringLiteral("5"));
}

// A double click on the background maximizes the window and gives it back,
// as on a title bar.
TEST_F(ResizeTest, ADoubleClickOnTheBackgroundMaximizesAndGivesBack) {
    Mouse(*window, QEvent::MouseButtonDblClick, {300, 560}, Qt::LeftButton);
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    Mouse(*window, QEvent::MouseButtonDblClick, {300, 560}, Qt::LeftButton);
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
}

// Where the panels leave less than the layout's size, the window opens at
// the largest scale that fits, at the free area's corner; where they leave
// enough, at its own size below the panel.
TEST(ResizeAtStartTest, TheWindowOpensWholeBetweenThePanels) {
    const struct {
        QRect free;
        QRect expected;
        double scale;
    } cases[] = {
        {{0, 32, 1024, 568}, {0, 32, 777, 568}, 568.0 / 585},
        {{0, 32, 1366, 736}, {0, 32, 800, 585}, 1},
        {{0, 0, 800, 600}, {0, 0, 800, 585}, 1},
        {{0, 0, 360, 300}, {0, 0, 480, 351}, kSmallestScale},
    };
    for (const auto& c : cases) {
        platform::FakeServices services;
        services.primaryScreen = QRect(QPoint(0, 0), c.free.size() + QSize(0, c.free.top()));
        services.workArea = c.free;
        GameState game;
        SetLevel(game, 1);
        MainWindow window(game, services, [] {});
        EXPECT_EQ(window.geometry(), c.expected) << c.free.width() << " x " << c.free.height();
        EXPECT_NEAR(window.Scale(), c.scale, 1e-9);
    }
}

// A font at a scale is drawn no taller and no wider than its drawing at
// scale 1 times the scale, so that a text that fits its box at scale 1 fits
// the box grown or shrunk alike; and no more than a little smaller.
TEST(FontAtScaleTest, LettersGrowNoFasterThanTheScale) {
    const QString sample = QStringLiteral("Invalid Number 0123456789 KIVRA? DEL");
    for (const FontLook& look : {kCommandFont, kEndOfGameFont, kKeyFont, kChancesCaptionFont, kChancesDisplayFont,
                                 kRangeDisplayFont, kTallTitleFont, kBalloonFont, kBalloonPromptFont}) {
        const QFont atOne = LayoutFont(look);
        const QFontMetricsF one(atOne);
        for (const double scale : {0.6, 0.75, 1.25, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << look.family << " " << look.points << " pt at " << scale);
            const QFont font = FontAtScale(atOne, scale);
            const QFontMetricsF metrics(font);
            EXPECT_LE(metrics.height(), one.height() * scale + 1e-6);
            EXPECT_LE(metrics.horizontalAdvance(sample), one.horizontalAdvance(sample) * scale * 1.01);
            ExpectScaledPoints(font.pointSizeF(), atOne.pointSizeF(), scale);
        }
        EXPECT_EQ(FontAtScale(atOne, 1), atOne);
    }
}

// The smallest size keeps the smallest text readable: the end-of-game
// buttons' captions at no less than 7 points.
TEST_F(ResizeTest, TheWindowGoesNoSmallerThanItsSmallestTextAllows) {
    EXPECT_EQ(window->minimumSize(), QSize(480, 351));
    ResizeTo(*window, QSize(200, 150));
    EXPECT_GE(window->width(), 480);
    ResizeTo(*window, window->minimumSize());
    EXPECT_GE(ui.yes->font().pointSizeF(), 7.0);
    EXPECT_GE(ui.no->font().pointSizeF(), 7.0);
}

} // namespace
} // namespace kivra::test
