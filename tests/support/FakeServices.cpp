// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The recording stand-in for the desktop that the window tests use.

#include "FakeServices.h"

#include "platform/AccessibleRoles.h"
#include "platform/Pictures.h"
#include "platform/PlatformChoice.h"

#include <QFileInfo>
#include <QWidget>

namespace kivra::platform {

// Requests are logged before they are answered, so a hook or an early return still leaves its
// record behind. Answers come from queues that run down to a fallback (file names, clock readings)
// or from plain fields that stay until changed. Calls whose order matters also add a line to the
// shared steps log, while the queries for folder and screen leave no trace. Three widget calls go
// on to the real platform functions after recording.
QString BuildDataFolder() {
    return QStringLiteral(KIVRA_BUILD_DATA_DIR);
}

void FakeServices::ForgetRequests() {
    sounds.clear();
    soundPaths.clear();
    fileRequests.clear();
    messages.clear();
    // Entries match messages by index, so the two lists must be cleared together.
    busyAtMessage.clear();
    busyCalls.clear();
    clockReads = 0;
    repaints = 0;
    repaintedWindows.clear();
    endProgramCalls = 0;
    announcements.clear();
    steps.clear();
    picturesLoaded.clear();
    picturesWindows.clear();
    decorativeWidgets.clear();
    bypassingWindows.clear();
    topmostFirstWindows.clear();
    windowSystemRequests.clear();
}

void FakeServices::PlaySound(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    sounds.push_back(fileName);
    soundPaths.push_back(path);
    steps.push_back(QStringLiteral("sound ") + fileName);
    // Runs last, so the hook already finds this sound in the lists and in steps.
    if (onSound)
        onSound(fileName);
}

QString FakeServices::AskFileName(QWidget* parent, FileDialogKind kind, const QString& filter) {
    FileRequest request{parent, kind, filter, QString(), QString()};
    // Filled in before an answer is taken, so the request shows the name held from earlier:
    // "/a/b.x" gives the folder "/a" and the name "b.x".
    if (!heldFileName.isEmpty()) {
        const QFileInfo held(heldFileName);
        request.startFolder = held.absolutePath();
        request.startName = held.fileName();
    }
    fileRequests.push_back(request);
    steps.push_back(QStringLiteral("dialog"));
    if (fileNames.empty())
        return {};
    QString name = fileNames.front();
    fileNames.pop_front();
    // A cancel uses up its answer but keeps the earlier held name for the next dialog.
    if (!name.isEmpty())
        heldFileName = name;
    return name;
}

void FakeServices::HoldFileName(const QString& path) {
    heldFileName = path;
}

void FakeServices::ShowMessage(QWidget*, const QString& text) {
    messages.push_back(text);
    busyAtMessage.push_back(busy);
    steps.push_back(QStringLiteral("message ") + text);
}

void FakeServices::SetBusyPointer(QWidget*, bool isBusy) {
    busyCalls.push_back(isBusy);
    steps.push_back(isBusy ? QStringLiteral("busy on") : QStringLiteral("busy off"));
    busy = isBusy;
}

QString FakeServices::ProgramFolder() {
    return programFolder;
}

Picture FakeServices::LoadPicture(const QString& path, const QWidget* window) {
    picturesLoaded.push_back(path);
    picturesWindows.push_back(window);
    // Tested first, so a listed name fails even with placeholders on or for a built-in path.
    if (failingPictures.contains(QFileInfo(path).fileName()))
        return Picture{QPixmap(), QStringLiteral("Cannot load the picture \"%1\": File not found").arg(path)};
    if (placeholderPictures && !path.startsWith(QLatin1Char(':'))) {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::gray);
        return Picture{pixmap, QString()};
    }
    // With no window there is no screen scale to ask for, so 1.0 is used.
    return LoadPictureFile(path, window ? window->devicePixelRatioF() : 1.0);
}

TimeOfDay FakeServices::CurrentTime() {
    ++clockReads;
    steps.push_back(QStringLiteral("clock"));
    // With two readings queued, the third call and later ones return now; clockReads still reaches
    // 3.
    if (clockReadings.empty())
        return now;
    const TimeOfDay reading = clockReadings.front();
    clockReadings.pop_front();
    return reading;
}

QRect FakeServices::PrimaryScreen() {
    return primaryScreen;
}

QRect FakeServices::PrimaryWorkArea() {
    return workArea.value_or(primaryScreen);
}

bool FakeServices::MoveOrResizeWindow(QWidget*, Qt::Edges edges) {
    windowSystemRequests.push_back(edges);
    return windowSystemMoves;
}

void FakeServices::RepaintNow(QWidget* window) {
    ++repaints;
    repaintedWindows.push_back(window);
    steps.push_back(QStringLiteral("repaint"));
}

void FakeServices::EndProgram() {
    // Only counts, so control returns to the caller and the test goes on.
    ++endProgramCalls;
}

void FakeServices::Announce(QWidget*, const QString& text) {
    announcements.push_back(text);
    steps.push_back(QStringLiteral("announce ") + text);
}

void FakeServices::MarkDecorative(QWidget* widget) {
    decorativeWidgets.push_back(widget);
    // The qualifier matters: without it the name would find this member and recurse without end.
    platform::MarkDecorative(widget);
}

void FakeServices::BypassWindowManager(QWidget* window) {
    bypassingWindows.push_back(window);
    platform::BypassWindowManager(window);
}

void FakeServices::ListChildrenTopmostFirst(QWidget* window) {
    topmostFirstWindows.push_back(window);
    platform::ListChildrenTopmostFirst(window);
}

} // namespace kivra::platform
