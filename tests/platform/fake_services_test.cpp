// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that the fake desktop records what the window tests read back and
// answers from their script: sounds, file dialogs, clock, pointer, pictures.

#include "FakeServices.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace kivra::platform {
namespace {

// Proves that each sound is recorded by file name and that the hook runs while it "plays".
TEST(FakeServices, RecordsSoundsAndCallsTheHookAtEach) {
    FakeServices services;
    std::vector<std::size_t> recordedWhenHeard;
    services.onSound = [&](const QString& fileName) {
        EXPECT_EQ(services.sounds.back(), fileName);
        recordedWhenHeard.push_back(services.sounds.size());
    };
    services.PlaySound(QStringLiteral("/data/wrong.wav"));
    services.PlaySound(QStringLiteral("/data/lose.wav"));
    EXPECT_EQ(services.sounds,
              (std::vector<QString>{QStringLiteral("wrong.wav"), QStringLiteral("lose.wav")}));
    EXPECT_EQ(services.soundPaths.front(), QStringLiteral("/data/wrong.wav"));
    EXPECT_EQ(recordedWhenHeard, (std::vector<std::size_t>{1, 2}));
}

// Proves that scripted file names are answered in order, then cancel, and each request is recorded.
TEST(FakeServices, AnswersFileDialogsFromTheScript) {
    FakeServices services;
    services.fileNames = {QStringLiteral("/tmp/a.kvr"), QString()};
    EXPECT_EQ(services.AskFileName(nullptr, FileDialogKind::Save, QStringLiteral("f")),
              QStringLiteral("/tmp/a.kvr"));
    EXPECT_EQ(services.AskFileName(nullptr, FileDialogKind::Open, QStringLiteral("g")), QString());
    EXPECT_EQ(services.AskFileName(nullptr, FileDialogKind::Open, QStringLiteral("h")), QString());
    ASSERT_EQ(services.fileRequests.size(), 3u);
    EXPECT_EQ(services.fileRequests[0].kind, FileDialogKind::Save);
    EXPECT_EQ(services.fileRequests[1].kind, FileDialogKind::Open);
    EXPECT_EQ(services.fileRequests[2].filter, QStringLiteral("h"));
    EXPECT_EQ(services.fileRequests[0].startFolder, QString());
    EXPECT_EQ(services.fileRequests[1].startFolder, QStringLiteral("/tmp"));
    EXPECT_EQ(services.fileRequests[2].startName, QStringLiteral("a.kvr"));

    // A name handed over, as for a saved game named at start-up, is held alike.
    services.HoldFileName(QStringLiteral("/srv/games/b.kvr"));
    services.AskFileName(nullptr, FileDialogKind::Open, QStringLiteral("i"));
    EXPECT_EQ(services.fileRequests[3].startFolder, QStringLiteral("/srv/games"));
    EXPECT_EQ(services.fileRequests[3].startName, QStringLiteral("b.kvr"));
}

// Proves that the clock gives the queued readings one by one, then the fixed time.
TEST(FakeServices, ClockGivesQueuedReadingsThenNow) {
    FakeServices services;
    services.clockReadings = {{10, 59, 59}, {11, 0, 0}};
    services.now = {11, 0, 5};
    EXPECT_EQ(services.CurrentTime().second, 59);
    EXPECT_EQ(services.CurrentTime().minute, 0);
    EXPECT_EQ(services.CurrentTime().second, 5);
    EXPECT_EQ(services.clockReads, 3);
}

// Proves that the busy pointer's calls and its current state are both kept.
TEST(FakeServices, TracksTheBusyPointer) {
    FakeServices services;
    services.SetBusyPointer(nullptr, true);
    EXPECT_TRUE(services.busy);
    services.SetBusyPointer(nullptr, false);
    EXPECT_FALSE(services.busy);
    EXPECT_EQ(services.busyCalls, (std::vector<bool>{true, false}));
}

// Proves that pictures load from disk, fail when scripted to, and can be placeholders.
TEST(FakeServices, PicturesRealScriptedOrPlaceholder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("boss2.bmp"));
    QImage image(5, 7, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path, "BMP"));

    FakeServices services;
    EXPECT_EQ(services.LoadPicture(path, nullptr).pixmap.size(), QSize(5, 7));
    services.failingPictures.insert(QStringLiteral("boss2.bmp"));
    const Picture failed = services.LoadPicture(path, nullptr);
    EXPECT_FALSE(failed.Ok());
    EXPECT_TRUE(failed.error.contains(path));
    services.failingPictures.clear();
    services.placeholderPictures = true;
    EXPECT_TRUE(services.LoadPicture(dir.filePath(QStringLiteral("nowhere.ico")), nullptr).Ok());
}

// Proves that one log keeps the order of requests of different kinds, so a
// test can tell whether an announcement came after a sound or a repaint.
TEST(FakeServices, LogsTheOrderOfItsStepsAcrossKinds) {
    FakeServices services;
    services.fileNames.push_back(QStringLiteral("/tmp/a.kvr"));
    services.AskFileName(nullptr, FileDialogKind::Open, QStringLiteral("x|*.x"));
    services.SetBusyPointer(nullptr, true);
    services.SetBusyPointer(nullptr, false);
    services.RepaintNow(nullptr);
    services.PlaySound(QStringLiteral("/data/wrong.wav"));
    services.CurrentTime();
    services.ShowMessage(nullptr, QStringLiteral("No."));
    services.Announce(nullptr, QStringLiteral("Try Again."));
    EXPECT_EQ(services.steps,
              (std::vector<QString>{"dialog", "busy on", "busy off", "repaint", "sound wrong.wav", "clock",
                                    "message No.", "announce Try Again."}));
    EXPECT_EQ(services.announcements, std::vector<QString>{QStringLiteral("Try Again.")});
}

// Proves that ForgetRequests empties every record of a request, of each kind,
// and keeps what the test set up to be answered: a long run that forgets
// between stretches must neither grow nor lose its script.
TEST(FakeServices, ForgetRequestsEmptiesEveryRecordAndKeepsTheAnswers) {
    FakeServices services;
    services.placeholderPictures = true;
    services.fileNames = {QStringLiteral("/tmp/a.kvr"), QStringLiteral("/tmp/b.kvr")};
    services.clockReadings = {{10, 0, 0}, {11, 0, 0}};
    QWidget window;
    auto* label = new QWidget(&window);
    services.PlaySound(QStringLiteral("/data/wrong.wav"));
    services.AskFileName(&window, FileDialogKind::Save, QStringLiteral("x|*.x"));
    services.ShowMessage(&window, QStringLiteral("No."));
    services.SetBusyPointer(&window, true);
    services.CurrentTime();
    services.RepaintNow(&window);
    services.EndProgram();
    services.Announce(&window, QStringLiteral("Try Again."));
    services.LoadPicture(QStringLiteral("/data/boss2.bmp"), &window);
    services.MarkDecorative(label);
    services.BypassWindowManager(&window);
    services.ListChildrenTopmostFirst(&window);
    services.MoveOrResizeWindow(&window, Qt::BottomEdge);

    services.ForgetRequests();

    EXPECT_TRUE(services.sounds.empty());
    EXPECT_TRUE(services.soundPaths.empty());
    EXPECT_TRUE(services.fileRequests.empty());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(services.busyAtMessage.empty());
    EXPECT_TRUE(services.busyCalls.empty());
    EXPECT_EQ(services.clockReads, 0);
    EXPECT_EQ(services.repaints, 0);
    EXPECT_TRUE(services.repaintedWindows.empty());
    EXPECT_EQ(services.endProgramCalls, 0);
    EXPECT_TRUE(services.announcements.empty());
    EXPECT_TRUE(services.steps.empty());
    EXPECT_TRUE(services.picturesLoaded.empty());
    EXPECT_TRUE(services.picturesWindows.empty());
    EXPECT_TRUE(services.decorativeWidgets.empty());
    EXPECT_TRUE(services.bypassingWindows.empty());
    EXPECT_TRUE(services.topmostFirstWindows.empty());
    EXPECT_TRUE(services.windowSystemRequests.empty());

    EXPECT_EQ(services.fileNames, std::deque<QString>{QStringLiteral("/tmp/b.kvr")});
    EXPECT_EQ(services.heldFileName, QStringLiteral("/tmp/a.kvr"));
    EXPECT_TRUE(services.busy);
    EXPECT_EQ(services.CurrentTime().hour, 11);
}

} // namespace
} // namespace kivra::platform
