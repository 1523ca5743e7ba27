// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window is laid out as the game's table gives it: every control's
// place, caption, colours, font, visibility and stacking, the focus order, the
// pictures, and what a screen reader hears.

#include "MainWindowFixture.h"

#include "assets/LayoutPictures.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QSvgRenderer>
#include <QSvgWidget>

#include <optional>

namespace kivra::test {
namespace {

// Chooses which checks a row gets in the first test. Picture covers two widget classes: later
// tests cast Image3, Image4 and ass to QLabel, but Image2 to QSvgWidget.
enum class Kind { Button, Label, Picture };

// One line of the expected layout. The rows of kLayout fill these fields by position, so a field
// added or moved here must be added or moved in each row too.
struct Row {
    const char* name;
    Kind kind;
    // Compared directly with the control's geometry, with no scaling in between, so it holds only
    // while the window's scale is 1.
    QRect place;
    const char* caption;
    std::optional<quint32> background; // none: transparent, or a picture
    // Must be set for a Label row, because the label checks read it without testing it first.
    // Button and Picture rows leave it empty.
    std::optional<quint32> text;
    // Null skips the whole font check, and points, bold and italic then count for nothing. The
    // rows for cmdg and the pictures do this.
    const char* face;
    double points;
    bool bold;
    bool italic;
    // The state right after the window is first shown, before a round start or an answer has
    // changed anything.
    bool visible;
    // Read for labels alone; its value in a Button or Picture row is not checked.
    bool border;
};

// These four names stand for true in the positional rows below, where a bare true would not tell
// which property it sets. The opposite is written as a plain false.
constexpr bool kBold = true;
constexpr bool kItalic = true;
constexpr bool kShown = true;
constexpr bool kBorder = true;

// The layout, in its stacking order: earlier rows lie above later ones. Each
// row takes two lines: the control, its place, caption and colours, then its
// font and whether it shows.
// clang-format off
const Row kLayout[] = {
    {"Command1", Kind::Button, Twips(0, 2600, 1335, 1300), "Change LEVEL", 0xC0C000, {},
     "Times New Roman", 15.75, kBold, false, kShown, false},
    {"cmdg", Kind::Button, Twips(5640, 6840, 3495, 1455), "", {}, {},
     nullptr, 0, false, false, kShown, false},
    {"cmdno", Kind::Button, Twips(3000, 5640, 615, 495), "NO", 0x008080, {},
     "Pump Demi Bold LET", 12, false, false, false, false},
    {"cmdyes", Kind::Button, Twips(2280, 5640, 615, 495), "YES", 0x008080, {},
     "Pump Demi Bold LET", 12, false, false, false, false},
    {"Cmddel", Kind::Button, Twips(4680, 5880, 2655, 615), "DEL", 0x008080, {},
     "Smudger LET", 26.25, kBold, false, kShown, false},
    {"cmd1", Kind::Button, Twips(4680, 3060, 1575, 615), "1", 0x008080, {},
     "Smudger LET", 24, kBold, false, kShown, false},
    {"Cmd4", Kind::Button, Twips(4680, 3960, 1575, 615), "4", 0x008080, {},
     "Smudger LET", 26.25, kBold, false, kShown, false},
    {"Cmd7", Kind::Button, Twips(4680, 4920, 1575, 615), "7", 0x008080, {},
     "Smudger LET", 26.25, kBold, false, kShown, false},
    {"Cmd6", Kind::Button, Twips(8520, 3960, 1575, 615), "6", 0x008080, {},
     "Smudger LET", 26.25, kBold, false, kShown, false},
    {"Cmd5", Kind::Button, Twips(6600, 3960, 1575, 615), "5", 0x008080, {},
     "Smudger LET", 26.25, kBold, false, kShown, false},
    {"cmd3", Kind::Button, Twips(8520, 3060, 1575, 615), "3", 0x008080, {},
     "Smudger LET", 26.25, kBold, false, kShown, false},
    {"Cmd0", Kind::Button, Twips(7560, 5880, 2535, 615), "0", 0x008080, {},
     "Smudger LET", 26.25, kBold, false, kShown, false},
    {"Cmd9", Kind::Button, Twips(8520, 4920, 1575, 615), "9", 0x008080, {},
     "Smudger LET", 26.25, kBold, false, kShown, false},
    {"Cmd8", Kind::Button, Twips(6600, 4920, 1575, 615), "8", 0x008080, {},
     "Smudger LET", 26.25, kBold, false, kShown, false},
    {"cmd2", Kind::Button, Twips(6600, 3060, 1575, 615), "2", 0x008080, {},
     "Smudger LET", 26.25, kBold, false, kShown, false},
    {"Command3", Kind::Button, Twips(0, 3900, 1335, 1300), "EXIT", 0xC0C000, {},
     "Times New Roman", 15.75, kBold, false, kShown, false},
    {"cmdSave", Kind::Button, Twips(0, 1300, 1335, 1300), "SAVE", 0xC0C000, {},
     "Times New Roman", 15.75, kBold, false, kShown, false},
    {"cmdopen", Kind::Button, Twips(0, 0, 1335, 1300), "OPEN", 0xC0C000, {},
     "Times New Roman", 15.75, kBold, false, kShown, false},
    {"Image4", Kind::Picture, Twips(9600, 1080, 480, 480), "", {}, {},
     nullptr, 0, false, false, false, false},
    {"Image3", Kind::Picture, Twips(9600, 1080, 480, 480), "", {}, {},
     nullptr, 0, false, false, false, false},
    {"Label7", Kind::Label, Twips(4320, 360, 1935, 375), "CHANCES", {}, 0x00FFFF,
     "Small Fonts", 15.75, kBold, kItalic, kShown, false},
    {"txtch", Kind::Label, Twips(6600, 120, 1335, 855), "10", 0x404040, 0x00FF00,
     "Flat Brush", 41.25, kBold, false, kShown, kBorder},
    {"Label5", Kind::Label, Twips(5160, 1680, 4215, 855), "", 0x404040, 0x00FF00,
     "Flat Brush", 36, kBold, false, kShown, kBorder},
    {"txtfrmto", Kind::Label, Twips(5160, 1080, 4215, 495), "     FROM 1 TO 100", 0x404040, 0x00FF00,
     "Victorian LET", 20.25, kBold, false, kShown, kBorder},
    {"Label3", Kind::Label, Twips(10560, 120, 1335, 8655), "K I V R A ? ", {}, 0x00FFFF,
     "Westwood LET", 72, kBold, kItalic, kShown, false},
    {"Label2", Kind::Label, Twips(1440, -120, 975, 5295), "K I V R A ?", {}, 0x00FFFF,
     "Westwood LET", 44.25, kBold, kItalic, kShown, false},
    {"Label1", Kind::Label, Twips(2280, 3720, 1815, 1695), "", 0xFFFFFF, 0x000000,
     "Short Hand", 20.25, kBold, kItalic, false, false},
    {"Image2", Kind::Picture, Twips(1800, 3360, 2775, 3615), "", {}, {},
     nullptr, 0, false, false, false, false},
    {"ass", Kind::Picture, Twips(0, 5040, 3300, 3930), "", {}, {},
     nullptr, 0, false, false, kShown, false},
};
// clang-format on

// The window as the level window first shows it: made with the level's
// chances, no round shown yet.
class LayoutTest : public testing::Test {
protected:
    // The level is set before the window is made because the window takes its chances from the
    // game while it is being built. It is then shown because isVisible() is false for every child
    // of a hidden window, which would make the visibility column meaningless. The empty callback
    // ignores requests for the level window.
    LayoutTest() {
        SetLevel(game, 1);
        window = std::make_unique<MainWindow>(game, services, [] {});
        window->show();
    }

    // Returns null for an unknown name and, unlike the helper of the same name in MainWindowTest,
    // records no failure. A caller that cannot be sure of the name has to check the result before
    // using it.
    QWidget* Control(const char* name) const {
        return window->findChild<QWidget*>(QString::fromLatin1(name));
    }

    // The services and the game are declared before the window, so they are destroyed after it and
    // outlive the window that was built on them.
    platform::FakeServices services;
    GameState game;
    std::unique_ptr<MainWindow> window;
};

// The colour a control shows on its face, away from its caption and border.
QColor FaceColour(QWidget* control) {
    // grab() paints the control into an image of its own, so neighbours lying over it do not
    // disturb the colour.
    const QImage image = control->grab().toImage();
    // Samples near the left edge at half height: in an image 40 pixels high, that is the pixel at
    // (4, 20).
    return image.pixelColor(4, image.height() / 2);
}

TEST_F(LayoutTest, EveryControlIsPlacedCaptionedColouredAndShownAsTheTableSays) {
    for (const Row& row : kLayout) {
        // Adds the control's name to each failure below, since all rows share the same checks.
        SCOPED_TRACE(row.name);
        QWidget* control = Control(row.name);
        ASSERT_NE(control, nullptr);
        // The geometry is relative to the window, as the table's places are.
        EXPECT_EQ(control->geometry(), row.place);
        EXPECT_EQ(control->isVisible(), row.visible);
        switch (row.kind) {
        case Kind::Button: {
            // The cast gives null for another widget class, so the assertion after it also proves
            // that the control is a push button.
            auto* button = qobject_cast<QPushButton*>(control);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), QString::fromLatin1(row.caption));
            // cmdg has no background colour in the table because its face is a picture, so there
            // is no flat colour to sample.
            if (row.background) {
                EXPECT_EQ(FaceColour(button), ColorFromBgr(*row.background));
            }
            break;
        }
        case Kind::Label: {
            auto* label = qobject_cast<QLabel*>(control);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString::fromLatin1(row.caption));
            // The mask drops the vertical alignment bits, so only the horizontal alignment is held
            // to a value here.
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            EXPECT_TRUE(label->wordWrap());
            EXPECT_EQ(label->palette().color(QPalette::WindowText), ColorFromBgr(*row.text));
            // A label without a table colour must not fill its background, or it would cover what
            // lies beneath it. Label7 has none and must report false; txtch has one and must
            // report true.
            EXPECT_EQ(label->autoFillBackground(), row.background.has_value());
            if (row.background) {
                EXPECT_EQ(FaceColour(label), ColorFromBgr(*row.background));
            }
            EXPECT_EQ(label->frameWidth() > 0, row.border);
            break;
        }
        case Kind::Picture:
            // No common class is demanded, because the balloon is an SVG widget and the other
            // pictures are labels. Their classes and contents are checked in later tests.
            EXPECT_EQ(qobject_cast<QPushButton*>(control), nullptr);
            break;
        }
        if (row.face) {
            // QFont::family() returns the family that was asked for, not the one the system
            // substituted, so this passes on a machine without these fonts.
            EXPECT_EQ(control->font().family(), QString::fromLatin1(row.face));
            EXPECT_DOUBLE_EQ(control->font().pointSizeF(), row.points);
            EXPECT_EQ(control->font().bold(), row.bold);
            EXPECT_EQ(control->font().italic(), row.italic);
        }
    }
}

TEST_F(LayoutTest, WindowIsBorderlessAtTheCornerWithItsCaptionIconAndBackground) {
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->geometry(), QRect(0, 0, 800, 585));
    // The table's places are compared unscaled, so a different scale would make the placement test
    // fail as well.
    EXPECT_DOUBLE_EQ(window->Scale(), 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KIVRA"));
    EXPECT_FALSE(window->windowIcon().isNull());
    // a spot below the keypad that no control covers
    EXPECT_EQ(window->grab().toImage().pixelColor(300, 575), ColorFromBgr(0x80251E));
}

TEST_F(LayoutTest, FeedbackTimerIsStoppedAtTwoSeconds) {
    auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    // No answer has been given yet, so there is no feedback to hide; the interval below is
    // nonetheless already set.
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2000);
}

TEST_F(LayoutTest, OverlappingControlsStackAsTheTableSaysWithButtonsAlwaysOnTop) {
    // Qt keeps sibling widgets in their parent's child list in stacking order, so a larger index
    // means nearer the player. The list also holds children that are not widgets, such as the
    // timer, so only the comparison of two indexes has meaning.
    const QObjectList stack = window->children(); // bottom first
    auto height = [&](const Row& row) { return stack.indexOf(Control(row.name)); };
    for (std::size_t i = 0; i < std::size(kLayout); ++i) {
        for (std::size_t j = i + 1; j < std::size(kLayout); ++j) {
            const Row& earlier = kLayout[i];
            const Row& later = kLayout[j];
            // Controls that do not overlap hide nothing of each other, so their relative order is
            // left free.
            if (!earlier.place.intersects(later.place))
                continue;
            // A button counts as the upper one over a label or picture whichever row comes first;
            // otherwise the earlier row wins. For example, cmdyes lies above Image2, and Image4,
            // listed before Image3 at the same place, lies above it.
            const bool laterIsOnlyButton = later.kind == Kind::Button && earlier.kind != Kind::Button;
            const Row& upper = laterIsOnlyButton ? later : earlier;
            const Row& lower = laterIsOnlyButton ? earlier : later;
            EXPECT_GT(height(upper), height(lower)) << upper.name << " should lie above " << lower.name;
        }
    }
}

TEST_F(LayoutTest, TitleLabelsHoldOneCharacterPerLineSoTheyReadDownwards) {
    for (const char* name : {"Label3", "Label2"}) {
        SCOPED_TRACE(name);
        auto* label = qobject_cast<QLabel*>(Control(name));
        // Skipping empty parts drops the blank at the end of Label3's caption, so both labels give
        // the six characters K, I, V, R, A and ?.
        const QStringList characters = label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QFontMetrics metrics(label->font());
        // Two neighbours never fit on one line, so the text wraps at every blank.
        for (qsizetype i = 1; i < characters.size(); ++i) {
            // Word wrap breaks at blanks. If none of the five neighbouring pairs, from "K I" to "A
            // ?", fits the width, no longer run fits either, and each character gets its own line.
            const QString pair = characters[i - 1] + QLatin1Char(' ') + characters[i];
            EXPECT_GT(metrics.horizontalAdvance(pair), label->contentsRect().width()) << pair.toStdString();
        }
    }
}

TEST_F(LayoutTest, FocusGoesFirstToOpenAndTabFollowsTheLayoutOrderPassingHiddenButtons) {
    window->activateWindow();
    // Keyboard focus exists only in an active window; without this wait focusWidget() could still
    // be null below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), Control("cmdopen"));
    // Kept for the comparison further down, when the focus has moved away from the same button.
    const QImage focused = Control("cmdopen")->grab().toImage();

    // This is the order of the button rows in kLayout read from bottom to top, starting after
    // cmdopen. Of the 18 buttons, the hidden cmdno and cmdyes are missing, which leaves 16 stops.
    // Ending on cmdopen proves that the walk closes into a ring.
    const QStringList expected{"cmdSave", "Command3", "cmd2",     "Cmd8",   "Cmd9", "Cmd0",
                               "cmd3",    "Cmd5",     "Cmd6",     "Cmd7",   "Cmd4", "cmd1",
                               "Cmddel",  "cmdg",     "Command1", "cmdopen"};
    QStringList walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The key goes to whichever control has the focus now, so each Tab continues from where
        // the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, expected);
    // the player can see where the focus is
    Control("cmdSave")->setFocus();
    EXPECT_NE(Control("cmdopen")->grab().toImage(), focused);

    // With the prompt on show YES and NO take their places before the submit button.
    Control("cmdyes")->show();
    Control("cmdno")->show();
    // Starts from the stop just before the two prompt buttons, so three Tabs cover cmdyes, cmdno
    // and the return to cmdg.
    Control("Cmddel")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control("cmdyes"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control("cmdno"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control("cmdg"));
}

TEST_F(LayoutTest, ChancesAreShownAndPicturesTakeTheirFilesSizesAtLoad) {
    // ShowRoundStart is not called in this fixture, so the text must come from the window's
    // construction with the chances of level 1.
    EXPECT_EQ(qobject_cast<QLabel*>(Control("txtch"))->text(), QStringLiteral("10"));
    EXPECT_TRUE(services.messages.empty());
    // Image2 is left out because it is a vector drawing and has no pixmap.
    for (const char* name : {"ass", "Image3", "Image4"}) {
        auto* picture = qobject_cast<QLabel*>(Control(name));
        ASSERT_FALSE(picture->pixmap().isNull()) << name;
        // The size is taken in device-independent pixels, the unit of widget sizes, so a
        // high-density picture is not counted too large. The first test holds the same controls to
        // the table's places, so the fake pictures must also have the table's sizes.
        EXPECT_EQ(picture->size(), picture->pixmap().deviceIndependentSize().toSize()) << name;
    }
    // Compares whole lists, so an extra load, a repeated one or a changed order fails too.
    EXPECT_EQ(services.picturesLoaded, (std::vector<QString>{services.programFolder + "/boss2.bmp",
                                                             services.programFolder + "/smile.ico",
                                                             services.programFolder + "/sad.ico"}));
}

TEST_F(LayoutTest, MissingPicturesAreNamedInOneMessageAndTheWindowGoesOnWithoutThem) {
    platform::FakeServices missing;
    // Must be set before the window is made, because the pictures are loaded during its
    // construction. A separate set of services is needed since the fixture's window has already
    // loaded from its own.
    missing.failingPictures = {QStringLiteral("boss2.bmp"), QStringLiteral("sad.ico")};
    MainWindow other(game, missing, [] {});

    // One picture to a line, in the order they are loaded.
    EXPECT_EQ(missing.messages,
              std::vector<QString>{"Cannot load the picture \"" + missing.programFolder +
                                   "/boss2.bmp\": File not found\n"
                                   "Cannot load the picture \"" +
                                   missing.programFolder +
                                   "/sad.ico\": File not found\n"
                                   "\nKIVRA goes on without these pictures. Installing KIVRA again puts the "
                                   "missing files back."});
    EXPECT_TRUE(other.findChild<QLabel*>(QStringLiteral("ass"))->pixmap().isNull());
    EXPECT_FALSE(other.findChild<QLabel*>(QStringLiteral("Image3"))->pixmap().isNull());
    // The chances are still filled in, so a failed picture does not cut the construction short.
    EXPECT_EQ(other.findChild<QLabel*>(QStringLiteral("txtch"))->text(), QStringLiteral("10"));
}

// Where a picture of `size` lies within the control's grab, if it does.
std::optional<QPoint> FindPicture(const QImage& grabbed, const QImage& picture) {
    // Tries each offset at which the whole picture fits: a picture 4 pixels high in a grab 10 high
    // is tried at y from 0 to 6. A picture larger than the grab gives no offsets and so no match.
    // The images are compared pixel for pixel, so callers must bring both to the same format
    // first.
    for (int y = 0; y + picture.height() <= grabbed.height(); ++y)
        for (int x = 0; x + picture.width() <= grabbed.width(); ++x)
            if (grabbed.copy(x, y, picture.width(), picture.height()) == picture)
                return QPoint(x, y);
    return std::nullopt;
}

TEST_F(LayoutTest, SubmitButtonShowsItsPressedPictureOnlyWhileHeldDown) {
    auto* cmdg = qobject_cast<QPushButton*>(Control("cmdg"));
    const QImage normal = QImage(QString::fromLatin1(kSubmitPicture)).convertToFormat(QImage::Format_RGB32);
    const QImage pressed =
        QImage(QString::fromLatin1(kSubmitPressedPicture)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(normal.isNull());
    // If the two pictures were the same, the searches below would succeed whatever the button
    // showed.
    ASSERT_NE(normal, pressed);
    // Paints the button anew at each call, so it shows the state at that moment.
    auto look = [&] { return cmdg->grab().toImage().convertToFormat(QImage::Format_RGB32); };

    EXPECT_TRUE(FindPicture(look(), normal));
    // A press without a release keeps the button down while it is looked at.
    QTest::mousePress(cmdg, Qt::LeftButton);
    EXPECT_TRUE(FindPicture(look(), pressed));
    QTest::mouseRelease(cmdg, Qt::LeftButton);
    EXPECT_TRUE(FindPicture(look(), normal));
}

TEST_F(LayoutTest, BalloonIsTheVectorDrawing) {
    auto* balloon = qobject_cast<QSvgWidget*>(Control("Image2"));
    ASSERT_NE(balloon, nullptr);
    // A QSvgWidget exists even when it has no drawing, so the cast alone would not prove that one
    // was loaded.
    EXPECT_TRUE(balloon->renderer()->isValid());
}

TEST_F(LayoutTest, ScreenReadersHearANameForEveryControlAndTheDisplaysTheirText) {
    for (const Row& row : kLayout) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(row.name));
        ASSERT_NE(accessible, nullptr);
        const std::string_view name{row.name};
        // These four labels change their text during play, so a fixed name would hide the current
        // value from a screen reader.
        const bool changes = name == "txtch" || name == "txtfrmto" || name == "Label5" || name == "Label1";
        if (changes) {
            // the visible text is what is read, whatever it becomes
            EXPECT_EQ(accessible->text(QAccessible::Name), qobject_cast<QLabel*>(Control(row.name))->text());
            // Label5 and Label1 are empty at this point, so their names are empty too, and the
            // description has to say something in their place.
            EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty());
        } else {
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
        }
    }
    QAccessibleInterface* submit = QAccessible::queryAccessibleInterface(Control("cmdg"));
    // The button's caption is empty, so this name cannot come from its text and has to be given
    // separately.
    EXPECT_EQ(submit->text(QAccessible::Name), QStringLiteral("Submit the number"));
}

TEST_F(LayoutTest, AReviewReadsTheProgramsNameOnceFromTheTallTitle) {
    // The left title, shown on the screen, is kept from a screen reader; the
    // tall one at the right edge says the same and is read.
    QWidget* left = Control("Label2");
    QWidget* right = Control("Label3");
    // Exactly one widget may be marked as decorative, and it must be the left title.
    EXPECT_EQ(services.decorativeWidgets, std::vector<QWidget*>{left});
    // Rules out the easy explanation that the accessible state below is invisible because the
    // label itself is hidden.
    ASSERT_TRUE(left->isVisible());
    QAccessibleInterface* leftSeen = QAccessible::queryAccessibleInterface(left);
    QAccessibleInterface* rightSeen = QAccessible::queryAccessibleInterface(right);
    ASSERT_NE(leftSeen, nullptr);
    ASSERT_NE(rightSeen, nullptr);
    EXPECT_TRUE(leftSeen->state().invisible);
    EXPECT_FALSE(rightSeen->state().invisible);
    // The label's text has blanks between its characters so that it wraps; the name must be free
    // of them to be read as one word.
    EXPECT_EQ(rightSeen->text(QAccessible::Name), QStringLiteral("KIVRA?"));
}

TEST_F(LayoutTest, ScreenReadersMeetTheControlsTopmostFirst) {
    // The window must have been handed to the services once, and no other window with it.
    EXPECT_EQ(services.topmostFirstWindows, std::vector<QWidget*>{window.get()});
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(accessible, nullptr);
    // still the plain window a screen reader knew
    EXPECT_EQ(accessible->role(), QAccessible::Client);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("KIVRA"));

    QStringList expected;
    // The table lists upper controls first, so its order serves unchanged as the expected reading
    // order. Hidden controls and the decorative title are included.
    for (const Row& row : kLayout)
        expected << QString::fromLatin1(row.name);
    QStringList met;
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        ASSERT_NE(child, nullptr) << i;
        met << child->object()->objectName();
        // Looking up a child's index must undo the lookup by index, and the child must name this
        // window as its parent; otherwise a screen reader could lose its place while moving
        // around.
        EXPECT_EQ(accessible->indexOfChild(child), i) << met.last().toStdString();
        EXPECT_EQ(child->parent(), accessible) << met.last().toStdString();
    }
    // Joined into one string so that a failure prints both orders in readable form. A child that
    // is not in the table would fail here as well.
    EXPECT_EQ(met.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
    // One step outside the range at either end must give null, and something that is no child of
    // the window must give -1.
    EXPECT_EQ(accessible->child(-1), nullptr);
    EXPECT_EQ(accessible->child(accessible->childCount()), nullptr);
    EXPECT_EQ(accessible->indexOfChild(QAccessible::queryAccessibleInterface(qApp)), -1);
}

TEST_F(LayoutTest, WhereControlsOverlapAScreenReaderFindsTheUpperOne) {
    // everything on show at once, as a hidden control is never under the pointer
    for (const Row& row : kLayout)
        Control(row.name)->show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(accessible, nullptr);
    // Each lies over another control at its centre; a screen reader looking
    // for what is under the pointer there must find it, not what is beneath.
    const char* const uppers[] = {
        "cmdyes", // over the balloon
        "cmdno",  // over the balloon
        "Label1", // the host's words, over the balloon
        "Image4", // the sad face, over the smiling one
    };
    for (const char* name : uppers) {
        SCOPED_TRACE(name);
        // The centre is in the window's coordinates, as are the geometries it is tested against
        // below.
        const QPoint centre = Control(name)->geometry().center();
        int beneath = 0;
        // Counts the other controls that contain this point, each true adding 1. The centre of
        // cmdyes lies inside both Image2 and ass, which gives 2.
        for (const Row& row : kLayout)
            beneath += std::string_view{row.name} != name && Control(row.name)->geometry().contains(centre);
        // Without an overlap at this point, finding the named control would prove nothing about
        // which one is on top.
        ASSERT_GT(beneath, 0) << "no control lies beneath";
        // childAt() expects screen coordinates, so the point is converted from the window's own.
        const QPoint onScreen = window->mapToGlobal(centre);
        QAccessibleInterface* found = accessible->childAt(onScreen.x(), onScreen.y());
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->object()->objectName().toStdString(), name);
    }
}

} // namespace
} // namespace kivra::test
