// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that the real desktop services do what the windows rely on: the busy
// pointer, the message box, the dialogs' folder, the clock, the screen width,
// an immediate repaint, an immediate end, and the choice of window system.

#include "platform/DesktopServices.h"
#include "platform/PlatformChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace kivra::platform {
namespace {

// Proves that the busy pointer shows over a window and that setting it back
// restores the pointer the window had, for a top-level window and a child.
TEST(DesktopServices, BusyPointerIsSetAndRestored) {
    DesktopServices services;
    QWidget window;
    QWidget* child = new QWidget(&window);
    for (QWidget* w : {&window, child}) {
        const Qt::CursorShape before = w->cursor().shape();
        services.SetBusyPointer(w, true);
        EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);
        services.SetBusyPointer(w, false);
        EXPECT_EQ(w->cursor().shape(), before);
    }
    // With the busy pointer gone a child has no pointer of its own, so it shows its parent's.
    EXPECT_FALSE(child->testAttribute(Qt::WA_SetCursor));
}

// Proves that the message box is titled "KIVRA", has the exclamation icon, one OK button and is modal.
TEST(DesktopServices, MessageBoxLooksAsRequired) {
    QWidget parent;
    const auto box = MakeMessageBox(&parent, QStringLiteral("YOU HAVE TO SELECT ONE"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("KIVRA"));
    EXPECT_EQ(box->text(), QStringLiteral("YOU HAVE TO SELECT ONE"));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->parentWidget(), &parent);
}

// Proves that file dialogs start in the documents folder, or the home folder
// when there is none, never in the program's own folders.
TEST(DesktopServices, DialogsStartInTheDocumentsFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");

    const QString withoutDocuments = DialogStartFolder();
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QString withDocuments = DialogStartFolder();

    qputenv("HOME", oldHome);
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", oldConfig);

    EXPECT_EQ(QDir(withoutDocuments), QDir(home.path()));
    EXPECT_EQ(QDir(withDocuments), QDir(home.filePath(QStringLiteral("Documents"))));
    EXPECT_NE(QDir(withDocuments), QDir(QCoreApplication::applicationDirPath()));
}

// Proves that the dialogs open on the held file while its folder is there,
// and in the start folder when no name is held or the folder is gone.
TEST(DesktopServices, DialogsOpenOnTheHeldFileWhileItsFolderIsThere) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString held = folder.filePath(QStringLiteral("game.kvr"));
    const QString gone = folder.filePath(QStringLiteral("gone/game.kvr"));
    EXPECT_EQ(DialogStart(QString()), DialogStartFolder());
    EXPECT_EQ(DialogStart(held), held); // the file itself need not be there
    EXPECT_EQ(DialogStart(gone), DialogStartFolder());
}

// Runs events until `done` holds, for at most five seconds.
template <typename Done> bool WaitFor(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Proves that a dialog of either kind opens in the folder of the file it is
// given, with the file's name in the name field and selected, so that typing
// replaces it; and that the Save dialog asks before replacing a file.
TEST(DesktopServices, FileDialogOpensOnTheHeldFileWithItsNameSelected) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString held = folder.filePath(QStringLiteral("game.kvr"));
    QFile file(held);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    for (const FileDialogKind kind : {FileDialogKind::Save, FileDialogKind::Open}) {
        SCOPED_TRACE(kind == FileDialogKind::Save ? "Save" : "Open");
        const auto dialog = MakeFileDialog(nullptr, kind, held, QStringLiteral("KIVRA file (*.kvr)"));
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        dialog->show();
        // Qt's own dialog selects the name it is given; it must still be
        // selected once the dialog has read its folder.
        WaitFor([edit] { return edit->hasFocus(); });
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(QDir(dialog->directory()), QDir(folder.path()));
        EXPECT_EQ(edit->text(), QStringLiteral("game.kvr"));
        EXPECT_EQ(edit->selectedText(), QStringLiteral("game.kvr"));
        EXPECT_EQ(dialog->acceptMode(),
                  kind == FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(),
                  kind == FileDialogKind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_FALSE(dialog->windowTitle().isEmpty()); // Qt's own "Save As" or "Open"
        dialog->reject();
    }
}

// Proves that showing a file dialog writes nothing to the user's
// configuration: Qt's own dialog would keep its last folder, sidebar and
// history in a settings file.
TEST(DesktopServices, FileDialogLeavesNoSettings) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        const auto dialog = MakeFileDialog(nullptr, FileDialogKind::Save, folder.path(), QString());
        dialog->show();
        QCoreApplication::processEvents();
        dialog->reject();
    }
    const QString settingsFile = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    EXPECT_FALSE(QFileInfo::exists(settingsFile)) << settingsFile.toStdString();
}

// Proves that the clock reading is the local time of day now.
TEST(DesktopServices, CurrentTimeIsNow) {
    DesktopServices services;
    const QTime before = QTime::currentTime();
    const TimeOfDay reading = services.CurrentTime();
    const QTime after = QTime::currentTime();
    const QTime read(reading.hour, reading.minute, reading.second);
    ASSERT_TRUE(read.isValid());
    if (after >= before) { // not across midnight
        EXPECT_GE(read, QTime(before.hour(), before.minute(), before.second()));
        EXPECT_LE(read, after);
    }
}

// Proves that the rectangle the windows are placed by, and whose middle the
// title windows meet at, is Qt's primary screen in logical pixels.
TEST(DesktopServices, PrimaryScreenIsQtsPrimary) {
    DesktopServices services;
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(services.PrimaryScreen(), QGuiApplication::primaryScreen()->geometry());
}

class CountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Proves that RepaintNow paints the window at once and runs no other pending event.
TEST(DesktopServices, RepaintNowPaintsWithoutRunningOtherEvents) {
    DesktopServices services;
    CountingWidget window;
    window.resize(100, 50);
    window.show();
    QCoreApplication::processEvents();
    const int paintsBefore = window.paints;
    bool timerRan = false;
    QTimer::singleShot(0, &window, [&timerRan] { timerRan = true; });
    window.update();
    services.RepaintNow(&window);
    EXPECT_GT(window.paints, paintsBefore);
    EXPECT_FALSE(timerRan);
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerRan);
}

// A window of two side-by-side controls that keep where they were painted.
class PaintedPlaces : public QWidget {
public:
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override { painted += event->region(); }
};

struct TwoControls {
    PaintedPlaces window;
    PaintedPlaces* left = new PaintedPlaces;
    PaintedPlaces* right = new PaintedPlaces;

    TwoControls() {
        window.resize(200, 100);
        left->setParent(&window);
        right->setParent(&window);
        left->setGeometry(10, 10, 50, 50);
        right->setGeometry(110, 10, 50, 50);
        window.show();
        QCoreApplication::processEvents();
        window.painted = QRegion();
        left->painted = QRegion();
        right->painted = QRegion();
    }
};

struct RepaintCase {
    const char* name;
    std::function<void(TwoControls&)> change;
    bool leftDrawn; // false: the left control is gone, and its place drawn afresh
};

void PrintTo(const RepaintCase& repaintCase, std::ostream* out) {
    *out << repaintCase.name;
}

class RepaintNowCase : public testing::TestWithParam<RepaintCase> {};

// Proves that RepaintNow draws what changed, a control just shown included
// (Qt asks for its drawing through a posted event), before it returns, and
// leaves the rest of the window alone: redrawing the whole window on each
// click cost the game several milliseconds an answer.
TEST_P(RepaintNowCase, PaintsTheChangedControlAtOnceAndNothingElse) {
    DesktopServices services;
    TwoControls controls;
    GetParam().change(controls);
    services.RepaintNow(&controls.window);
    const QRect leftPlace(10, 10, 50, 50);
    const QRect drawnByWindow = controls.window.painted.boundingRect();
    EXPECT_TRUE(leftPlace.contains(drawnByWindow) || drawnByWindow.isNull())
        << "the window drew " << drawnByWindow.x() << "," << drawnByWindow.y() << " "
        << drawnByWindow.width() << "x" << drawnByWindow.height();
    if (GetParam().leftDrawn)
        EXPECT_EQ(controls.left->painted, QRegion(controls.left->rect()));
    else
        EXPECT_EQ(controls.window.painted, QRegion(leftPlace));
    EXPECT_TRUE(controls.right->painted.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    DesktopServices, RepaintNowCase,
    testing::Values(RepaintCase{"Updated", [](TwoControls& c) { c.left->update(); }, true},
                    RepaintCase{"Shown",
                                [](TwoControls& c) {
                                    c.left->hide();
                                    QCoreApplication::processEvents();
                                    c.window.painted = QRegion();
                                    c.left->show();
                                },
                                true},
                    RepaintCase{"Hidden", [](TwoControls& c) { c.left->hide(); }, false}),
    [](const testing::TestParamInfo<RepaintCase>& info) { return std::string(info.param.name); });

// Proves that EndProgram stops at once with success: buffered output is
// written, yet no exit handler runs.
TEST(DesktopServicesDeathTest, EndProgramStopsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this test afresh in a new process, so it learns the
    // file from the environment that the parent set.
    constexpr const char* kFileVariable = "KIVRA_END_PROGRAM_TEST_FILE";
    QTemporaryDir dir;
    if (!qEnvironmentVariableIsSet(kFileVariable)) {
        ASSERT_TRUE(dir.isValid());
        qputenv(kFileVariable, dir.filePath(QStringLiteral("out.txt")).toLocal8Bit());
    }
    const QByteArray path = qgetenv(kFileVariable);
    EXPECT_EXIT(
        {
            std::atexit([] {
                if (FILE* log = std::fopen(std::getenv("KIVRA_END_PROGRAM_TEST_FILE"), "a")) {
                    std::fputs(" and the exit handler ran", log);
                    std::fclose(log);
                }
            });
            FILE* out = std::fopen(path.constData(), "w");
            std::fputs("buffered", out);
            DesktopServices services;
            services.EndProgram();
        },
        testing::ExitedWithCode(0), "");
    qunsetenv(kFileVariable);
    QFile out(QString::fromLocal8Bit(path));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("buffered"));
}

// Proves that a platform the user set is left alone, that X is preferred
// whenever it answers, Wayland taken without it, and nothing chosen with neither.
TEST(PlatformChoice, PrefersXThenWaylandAndLeavesTheUsersChoice) {
    struct Case {
        const char* qpa;
        bool x;
        bool wayland;
        const char* chosen;
    };
    const Case cases[] = {
        {"", true, false, "xcb"},   {"", true, true, "xcb"},     {"", false, true, "wayland"},
        {"", false, false, "none"}, {"wayland", true, true, ""}, {"offscreen", false, false, ""},
        {"xcb", false, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlatformToUse({c.qpa, c.x, c.wayland}), QByteArray(c.chosen))
            << c.qpa << " / X " << c.x << " / Wayland " << c.wayland;
}

// Proves that a title window is made frameless, unmanaged and without a task-bar entry.
TEST(PlatformChoice, BypassedWindowHasNoFrameAndNoManager) {
    QWidget window;
    BypassWindowManager(&window);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.windowType(), Qt::Tool);
    EXPECT_TRUE(window.isWindow());
}

} // namespace
} // namespace kivra::platform
