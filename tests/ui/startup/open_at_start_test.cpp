// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A saved game named on the command line: the first applied level opens it
// through OPEN's own path after the round start, so that its displays are
// the ones left on the screen, and a refused file leaves the new round with
// its message shown once the busy pointer is gone.

#include "FakeServices.h"
#include "QtPrinting.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/LevelWindow.h"
#include "ui/startup/StartUp.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kivra {
namespace {

using platform::FakeServices;

// Two rounds won, three tries used in the third round at level 2.
const QByteArray kWorkedExample = "2\r\n3\r\n40\r\n12\r\n57\r\n35\r\n8\r\n";

class OpenAtStart : public testing::Test {
protected:
    OpenAtStart() {
        fake.placeholderPictures = true;
        // Minute 30, second 15: a new round's hidden number is 26.
        fake.now = TimeOfDay{12, 30, 15};
    }

    QString Write(const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The finale's opening of the level window, then the player's choice.
    void ChooseLevel(Qt::Key key = Qt::Key_Return) {
        startUp.OpenLevelWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(startUp.CurrentLevelWindow()));
        if (key != Qt::Key_Return)
            QTest::keyClick(QApplication::focusWidget(), key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString MainText(const char* name) {
        if (!startUp.CurrentMainWindow())
            return QStringLiteral("<no main window>");
        auto* label = startUp.CurrentMainWindow()->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
    }

    QTemporaryDir folder;
    FakeServices fake;
    StartUp startUp{fake};
};

TEST_F(OpenAtStart, TheFileIsOpenedAfterTheRoundStartAndItsTextsStayOnTheDisplays) {
    // Proves the round starts first (the clock is read for it) and the file
    // then replaces its values and texts, the entry included, and the
    // dialogs hold the file.
    const QString path = Write("my game.kvr", kWorkedExample);
    startUp.SetSavedGameToOpen(path);

    ChooseLevel();

    EXPECT_EQ(fake.clockReads, 2);
    EXPECT_TRUE(fake.messages.empty()) << fake.messages.front().toStdString();
    EXPECT_EQ(startUp.Game().rounds, 2);
    EXPECT_EQ(startUp.Game().tries, 3);
    EXPECT_EQ(startUp.Game().score.text, std::optional<std::string>("40"));
    EXPECT_EQ(startUp.Game().lowBound, 12);
    EXPECT_EQ(startUp.Game().highBound.text, std::optional<std::string>("57"));
    EXPECT_EQ(startUp.Game().target, 35);
    EXPECT_EQ(startUp.Game().chances, 8);
    EXPECT_EQ(MainText("txtfrmto"), "FROM 12 TO 57");
    EXPECT_EQ(MainText("txtch"), "5");
    EXPECT_EQ(startUp.CurrentMainWindow()->Entry(), 0);
    EXPECT_EQ(fake.heldFileName, path);
    EXPECT_EQ(fake.busyCalls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(fake.fileRequests.empty());
    EXPECT_TRUE(startUp.SavedGameToOpen().isEmpty());
    // Spoken as OPEN speaks it, once the file's texts are drawn.
    EXPECT_EQ(fake.steps, (std::vector<QString>{"clock", "clock", "busy on", "busy off", "repaint",
                                                "announce Game opened. From 12 to 57. 5 chances left."}));
}

struct RefusedCase {
    const char* what;
    const char* name;
    const char* bytes; // nullptr: no such file
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.what;
}

class RefusedAtStart : public OpenAtStart, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedAtStart, NamesTheFileInAMessageAndTheNewRoundGoesOn) {
    // Proves a refused file changes nothing of the round just started, and
    // the message names it; the dialogs hold it all the same.
    const RefusedCase c = GetParam();
    const QString path =
        c.bytes ? Write(c.name, QByteArray(c.bytes)) : folder.filePath(QString::fromLatin1(c.name));
    startUp.SetSavedGameToOpen(path);

    ChooseLevel();

    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages.front().contains(path)) << fake.messages.front().toStdString();
    EXPECT_EQ(fake.busyAtMessage, std::vector<bool>{false}) << "the busy pointer showed with the message";
    EXPECT_EQ(startUp.Game().rounds, 0);
    EXPECT_EQ(startUp.Game().tries, 0);
    EXPECT_EQ(startUp.Game().score, Number(0));
    EXPECT_EQ(startUp.Game().lowBound, 0);
    EXPECT_EQ(startUp.Game().highBound, Number(100));
    EXPECT_EQ(startUp.Game().target, 26);
    EXPECT_EQ(startUp.Game().chances, 10);
    // The window's starting text, which a round start leaves alone.
    EXPECT_EQ(MainText("txtfrmto"), "     FROM 1 TO 100");
    EXPECT_EQ(MainText("txtch"), "10");
    EXPECT_EQ(fake.heldFileName, path);
    EXPECT_FALSE(fake.busy);
    EXPECT_TRUE(fake.announcements.empty()) << fake.announcements.front().toStdString();
    ASSERT_TRUE(startUp.CurrentMainWindow());
    EXPECT_TRUE(startUp.CurrentMainWindow()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedAtStart,
    testing::Values(RefusedCase{"Missing", "gone.kvr", nullptr},
                    RefusedCase{"EndsAfterFourLines", "short.kvr", "2\r\n3\r\n40\r\n12\r\n"},
                    RefusedCase{"LetterInTheHiddenNumber", "letter.kvr",
                                "2\r\n3\r\n40\r\n12\r\n57\r\n3x\r\n8\r\n"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.what); });

TEST_F(OpenAtStart, OnlyTheFirstAppliedLevelOpensTheFile) {
    // Proves a later Change LEVEL and OK start a plain round at the new
    // level, even when the file on disk has changed meanwhile.
    const QString path = Write("game.kvr", kWorkedExample);
    startUp.SetSavedGameToOpen(path);
    ChooseLevel();
    ASSERT_EQ(startUp.Game().target, 35);
    Write("game.kvr", "0\r\n0\r\n0\r\n0\r\n100\r\n77\r\n5\r\n");

    QTest::mouseClick(startUp.CurrentMainWindow()->findChild<QPushButton*>(QStringLiteral("Command1")),
                      Qt::LeftButton);
    ChooseLevel(Qt::Key_Tab);

    EXPECT_EQ(startUp.Game().chances, 8);
    EXPECT_EQ(startUp.Game().target, 26);
    EXPECT_EQ(startUp.Game().tries, 0);
    EXPECT_EQ(MainText("txtch"), "8");
    EXPECT_EQ(fake.busyCalls.size(), 2u);
}

TEST_F(OpenAtStart, AnOkRefusedForWantOfALevelLeavesTheFileForTheNextOk) {
    // Proves the file waits for a level that is really applied.
    startUp.SetSavedGameToOpen(Write("game.kvr", kWorkedExample));
    startUp.OpenLevelWindow();
    LevelWindow* window = startUp.CurrentLevelWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->LevelOption(1)->setAutoExclusive(false);
    window->LevelOption(1)->setChecked(false);
    window->LevelOption(1)->setAutoExclusive(true);

    QTest::mouseClick(window->OkButton(), Qt::LeftButton);
    EXPECT_EQ(fake.messages, std::vector<QString>{"YOU HAVE TO SELECT ONE"});
    EXPECT_FALSE(startUp.SavedGameToOpen().isEmpty());
    EXPECT_TRUE(fake.busyCalls.empty());

    QTest::mouseClick(window->LevelOption(3), Qt::LeftButton);
    QTest::mouseClick(window->OkButton(), Qt::LeftButton);
    EXPECT_EQ(startUp.Game().target, 35);
    EXPECT_EQ(MainText("txtfrmto"), "FROM 12 TO 57");
    EXPECT_EQ(fake.messages.size(), 1u);
}

} // namespace
} // namespace kivra
