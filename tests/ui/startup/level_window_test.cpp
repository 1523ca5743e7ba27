// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level window and ApplyLevel: choosing a level by focus, click or
// Enter, the refusal without a choice, and the hand-over to the main window.

#include "FakeServices.h"
#include "QtPrinting.h"
#include "assets/LayoutPictures.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/LevelWindow.h"
#include "ui/startup/StartUp.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace kivra {
namespace {

using platform::FakeServices;

class LevelWindowTest : public testing::Test {
protected:
    LevelWindowTest() {
        fake.placeholderPictures = true;
        // Minute 30, second 15: the round's hidden number is |30 + 15 - 19| = 26.
        fake.now = TimeOfDay{12, 30, 15};
    }

    // Opens the level window as the finale does and waits until it has the
    // keyboard, as a player's Enter would find it.
    LevelWindow* Open() {
        startUp.OpenLevelWindow();
        LevelWindow* window = startUp.CurrentLevelWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    void Press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key);
    }

    static void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget* MainControl(const char* name) {
        EXPECT_TRUE(startUp.CurrentMainWindow());
        return startUp.CurrentMainWindow()
                   ? startUp.CurrentMainWindow()->findChild<QWidget*>(QString::fromLatin1(name))
                   : nullptr;
    }

    QString MainText(const char* name) {
        auto* label = qobject_cast<QLabel*>(MainControl(name));
        return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
    }

    void ClickMain(const char* name) {
        auto* button = qobject_cast<QPushButton*>(MainControl(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    FakeServices fake;
    StartUp startUp{fake};
};

TEST_F(LevelWindowTest, OpensWithTheLayoutsTextsAndLevel1SelectedThroughTheFocus) {
    // Proves the window's place, captions and focus order, and that the first
    // focus lands on Option1 and selects "LEVEL 1".
    LevelWindow* window = Open();

    EXPECT_EQ(window->geometry(), QRect(203, 60, 328, 260));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->Heading()->text(), "SELECT  LEVEL :");
    EXPECT_EQ(window->ChancesLabel(1)->text(), "10 chances");
    EXPECT_EQ(window->ChancesLabel(2)->text(), " 8 chances");
    EXPECT_EQ(window->ChancesLabel(3)->text(), " 5 chances");
    EXPECT_EQ(window->LevelOption(1)->text(), "LEVEL 1");
    EXPECT_EQ(window->LevelOption(2)->text(), "LEVEL 2");
    EXPECT_EQ(window->LevelOption(3)->text(), "LEVEL 3");
    EXPECT_EQ(window->OkButton()->text(), "OK...");
    EXPECT_EQ(window->Logo()->pixmap().size(), QSize(80, 65));
    EXPECT_EQ(window->Logo()->geometry(), QRect(8, 8, 80, 65));
    // Asked of the desktop for this window's screen, as every picture is.
    EXPECT_EQ(fake.picturesLoaded, std::vector<QString>{QString::fromLatin1(kLevelLogoPicture)});
    EXPECT_EQ(fake.picturesWindows, std::vector<const QWidget*>{window});
    EXPECT_TRUE(fake.bypassingWindows.empty());

    EXPECT_EQ(QApplication::focusWidget(), window->LevelOption(1));
    EXPECT_TRUE(window->LevelOption(1)->isChecked());
    EXPECT_FALSE(window->LevelOption(2)->isChecked());
    EXPECT_FALSE(window->LevelOption(3)->isChecked());

    // Every option is a Tab stop of its own, and reaching one selects it.
    const std::vector<QWidget*> order{window->LevelOption(2), window->LevelOption(3), window->OkButton(),
                                      window->LevelOption(1)};
    for (QWidget* expected : order) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    EXPECT_TRUE(window->LevelOption(1)->isChecked());
    Press(Qt::Key_Down);
    EXPECT_TRUE(window->LevelOption(2)->isChecked());
    EXPECT_FALSE(window->LevelOption(1)->isChecked());
}

struct ChoiceCase {
    const char* how;
    int tabs;                  // Tab presses after opening
    const char* clickedOption; // an option clicked with the mouse, or none
    bool pressEnter;           // Enter from wherever the focus is, else a click on OK
    Qt::Key enterKey;
    int chances;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.how;
}

class LevelChoice : public LevelWindowTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(LevelChoice, OkAppliesTheSelectedLevelAndStartsARound) {
    // Proves each way to choose and confirm a level sets that level's chances,
    // shows the main window, closes the level window and starts a round.
    const ChoiceCase c = GetParam();
    QPointer<LevelWindow> window = Open();
    for (int i = 0; i < c.tabs; ++i)
        Press(Qt::Key_Tab);
    if (c.clickedOption)
        QTest::mouseClick(window->findChild<QRadioButton*>(c.clickedOption), Qt::LeftButton);
    if (c.pressEnter)
        Press(c.enterKey);
    else
        QTest::mouseClick(window->OkButton(), Qt::LeftButton);
    DeleteClosedWindows();

    EXPECT_EQ(startUp.Game().chances, c.chances);
    ASSERT_TRUE(startUp.CurrentMainWindow());
    EXPECT_TRUE(startUp.CurrentMainWindow()->isVisible());
    EXPECT_EQ(MainText("txtch"), QString::number(c.chances));
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(startUp.CurrentLevelWindow(), nullptr);
    EXPECT_EQ(startUp.Game().target, 26);
    EXPECT_EQ(startUp.Game().highBound, Number(100));
    EXPECT_EQ(fake.clockReads, 2);
    EXPECT_TRUE(fake.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LevelChoice,
    testing::Values(ChoiceCase{"EnterAtOnce", 0, nullptr, true, Qt::Key_Return, 10},
                    ChoiceCase{"KeypadEnterAtOnce", 0, nullptr, true, Qt::Key_Enter, 10},
                    ChoiceCase{"TabToLevel2", 1, nullptr, true, Qt::Key_Return, 8},
                    ChoiceCase{"TabToLevel3", 2, nullptr, true, Qt::Key_Return, 5},
                    ChoiceCase{"TabToOkAfterLevel3", 3, nullptr, true, Qt::Key_Return, 5},
                    ChoiceCase{"ClickLevel2ThenOk", 0, "Option2", false, Qt::Key_Return, 8},
                    ChoiceCase{"ClickLevel3ThenOk", 0, "Option3", false, Qt::Key_Return, 5},
                    ChoiceCase{"ClickLevel3ThenEnter", 0, "Option3", true, Qt::Key_Return, 5}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.how); });

TEST_F(LevelWindowTest, OkWithoutASelectionAsksForOneAndChangesNothing) {
    // Proves the refusal leaves everything as it was, and that a later OK
    // with a level proceeds as usual.
    LevelWindow* window = Open();
    // The player cannot clear a selection; the test lifts the group's rule
    // for a moment to make the case that ApplyLevel still handles.
    window->LevelOption(1)->setAutoExclusive(false);
    window->LevelOption(1)->setChecked(false);
    window->LevelOption(1)->setAutoExclusive(true);
    const GameState before = startUp.Game();

    QTest::mouseClick(window->OkButton(), Qt::LeftButton);
    DeleteClosedWindows();

    EXPECT_EQ(fake.messages, std::vector<QString>{"YOU HAVE TO SELECT ONE"});
    ASSERT_EQ(startUp.CurrentLevelWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(startUp.Game(), before);
    EXPECT_FALSE(startUp.CurrentMainWindow());
    EXPECT_EQ(fake.clockReads, 0);

    QTest::mouseClick(window->LevelOption(2), Qt::LeftButton);
    QTest::mouseClick(window->OkButton(), Qt::LeftButton);

    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(startUp.Game().chances, 8);
    ASSERT_TRUE(startUp.CurrentMainWindow());
    EXPECT_TRUE(startUp.CurrentMainWindow()->isVisible());
    EXPECT_EQ(fake.clockReads, 2);
}

TEST_F(LevelWindowTest, OffersNoWayOutButOk) {
    // Proves Escape and a close request leave the window open.
    QPointer<LevelWindow> window = Open();
    Press(Qt::Key_Escape);
    window->close();
    DeleteClosedWindows();

    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(startUp.CurrentMainWindow());
}

// Records, at each show of the main window and each hide of the level window,
// how many clock readings the round start has taken so far.
struct HandOverLog : QObject {
    FakeServices& fake;
    std::vector<QString> entries;
    explicit HandOverLog(FakeServices& fake) : fake(fake) { qApp->installEventFilter(this); }
    ~HandOverLog() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QString reads = QString::number(fake.clockReads);
        if (event->type() == QEvent::Show && qobject_cast<MainWindow*>(watched)) {
            const auto* txtch = watched->findChild<QLabel*>(QStringLiteral("txtch"));
            entries.push_back("show kivra, clock read " + reads + ", chances shown " +
                              (txtch ? txtch->text() : QString()));
        }
        if (event->type() == QEvent::Hide && qobject_cast<LevelWindow*>(watched))
            entries.push_back("hide lvls, clock read " + reads);
        return false;
    }
};

TEST_F(LevelWindowTest, TheMainWindowComesUpWithTheNewChancesBeforeTheLevelWindowClosesAndTheRoundStarts) {
    // Proves ApplyLevel's order: the main window is made after SetLevel and
    // shown first, then the level window closes, and only then is the clock
    // read for the round.
    Open();
    Press(Qt::Key_Tab); // LEVEL 2
    HandOverLog log(fake);
    Press(Qt::Key_Return);

    EXPECT_EQ(log.entries,
              (std::vector<QString>{"show kivra, clock read 0, chances shown 8", "hide lvls, clock read 0"}));
    EXPECT_EQ(fake.clockReads, 2);
}

TEST_F(LevelWindowTest, ChangeLevelOpensAFreshWindowAndASecondClickShowsTheSameOne) {
    // Proves a fresh opening selects "LEVEL 1" whatever was chosen before,
    // and a second Change LEVEL neither makes a new window nor resets it.
    QPointer<LevelWindow> first = Open();
    QTest::mouseClick(first->LevelOption(3), Qt::LeftButton);
    QTest::mouseClick(first->OkButton(), Qt::LeftButton);
    DeleteClosedWindows();
    ASSERT_EQ(startUp.Game().chances, 5);

    ClickMain("Command1");
    QPointer<LevelWindow> second = startUp.CurrentLevelWindow();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->LevelOption(1)->isChecked());
    EXPECT_FALSE(second->LevelOption(3)->isChecked());

    QTest::mouseClick(second->LevelOption(3), Qt::LeftButton);
    ClickMain("Command1");
    DeleteClosedWindows();

    EXPECT_EQ(startUp.CurrentLevelWindow(), second.data());
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->LevelOption(3)->isChecked());
    EXPECT_FALSE(second->LevelOption(1)->isChecked());
    EXPECT_EQ(startUp.Game().chances, 5);
}

TEST_F(LevelWindowTest, TheMainWindowStaysUsableWhileChangeLevelHasTheLevelWindowOpen) {
    // Proves the level window is not modal: a keypad click on the main window
    // reaches the entry while it is open, and a later OK applies the level.
    Open();
    Press(Qt::Key_Return);
    DeleteClosedWindows();
    ClickMain("Command1");
    ASSERT_TRUE(startUp.CurrentLevelWindow() && startUp.CurrentLevelWindow()->isVisible());

    ClickMain("cmd2");
    ClickMain("Cmd7");

    EXPECT_EQ(MainText("Label5"), "27");
    EXPECT_EQ(startUp.CurrentMainWindow()->Entry(), 27);
    EXPECT_TRUE(startUp.CurrentLevelWindow()->isVisible());

    QTest::mouseClick(startUp.CurrentLevelWindow()->LevelOption(2), Qt::LeftButton);
    QTest::mouseClick(startUp.CurrentLevelWindow()->OkButton(), Qt::LeftButton);
    EXPECT_EQ(startUp.Game().chances, 8);
    EXPECT_EQ(MainText("txtch"), "8");
}

TEST_F(LevelWindowTest, AScreenReaderHearsTheWindowEachLevelWithItsChancesAndOk) {
    // Proves the names a screen reader reads, while the captions on the
    // screen stay the layout's own.
    LevelWindow* window = Open();
    auto nameOf = [](QWidget* widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<not accessible>");
    };
    EXPECT_EQ(nameOf(window), "Select a level");
    EXPECT_EQ(nameOf(window->LevelOption(1)), "LEVEL 1, 10 chances");
    EXPECT_EQ(nameOf(window->LevelOption(2)), "LEVEL 2, 8 chances");
    EXPECT_EQ(nameOf(window->LevelOption(3)), "LEVEL 3, 5 chances");
    EXPECT_EQ(nameOf(window->OkButton()), "OK");
    EXPECT_EQ(window->OkButton()->text(), "OK...");
    EXPECT_EQ(window->LevelOption(2)->text(), "LEVEL 2");
    EXPECT_EQ(window->ChancesLabel(2)->text(), " 8 chances");
}

// Where the panels leave the level window's place free it stands there as
// always; where they cover part of it, it moves in as little as it takes;
// where the free area is smaller than the window, it is drawn smaller, every
// control and text with it.
TEST(LevelWindowFit, TheWindowStandsWholeInThePartThePanelsLeaveFree) {
    const struct {
        QRect free;
        QRect expected;
    } cases[] = {
        {{0, 40, 1280, 984}, {203, 60, 328, 260}},
        {{0, 64, 1024, 536}, {203, 64, 328, 260}},
        {{0, 0, 400, 600}, {72, 60, 328, 260}},
        {{0, 24, 300, 200}, {48, 24, 252, 200}},
    };
    for (const auto& c : cases) {
        FakeServices fake;
        fake.placeholderPictures = true;
        fake.workArea = c.free;
        LevelWindow window(fake, [] {});
        SCOPED_TRACE(testing::Message() << c.free.width() << " x " << c.free.height() << " at " << c.free.top());
        EXPECT_EQ(window.geometry(), c.expected);
        EXPECT_TRUE(c.free.contains(window.geometry()));
        // Every control inside the window, and the OK button grown smaller with it.
        for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(window.rect().contains(child->geometry())) << child->objectName().toStdString();
        EXPECT_NEAR(window.OkButton()->height(), 33.0 * c.expected.height() / 260, 1);
    }
}

} // namespace
} // namespace kivra
