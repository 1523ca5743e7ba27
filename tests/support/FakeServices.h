// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A recording stand-in for the desktop, for the window tests: it plays no
// sound, opens no dialog and reads no clock, but remembers every request and
// answers from what the test has set up.

#include "platform/Services.h"

#include <QSet>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace kivra::platform {

// The build tree's share/kivra.
QString BuildDataFolder();

struct FileRequest {
    QWidget* parent = nullptr;
    FileDialogKind kind = FileDialogKind::Save;
    QString filter;
    // What the dialog was given to open on: the folder and name of the held
    // file, or both empty for a dialog that starts in the documents folder.
    QString startFolder;
    QString startName;
};

struct FakeServices : Services {
    // Sounds: the file name of each (the full path in soundPaths), in order.
    // onSound runs while the "sound plays", so a test can look at the window
    // at that moment.
    std::vector<QString> sounds;
    std::vector<QString> soundPaths;
    std::function<void(const QString& fileName)> onSound;

    // File dialogs: each answer is taken from the front; the empty text, or
    // no answer left, is a cancel.
    std::deque<QString> fileNames;
    std::vector<FileRequest> fileRequests;
    // The name the dialogs hold: set by HoldFileName and by every answer
    // that is not a cancel.
    QString heldFileName;

    std::vector<QString> messages;
    // For each message, whether the busy pointer showed when it appeared.
    std::vector<bool> busyAtMessage;

    // Each SetBusyPointer call's setting, and the setting now.
    std::vector<bool> busyCalls;
    bool busy = false;

    // The clock: readings are taken from the front of clockReadings, and once
    // it is empty `now` is read. clockReads counts the readings.
    TimeOfDay now{12, 0, 0};
    std::deque<TimeOfDay> clockReadings;
    int clockReads = 0;

    // The primary monitor on the desktop, in pixels.
    QRect primaryScreen{0, 0, 800, 600};
    // The part of it that panels leave free; none: all of it.
    std::optional<QRect> workArea;

    // The moves and resizes handed to the window system, by the edges
    // pressed (none for a move); `windowSystemMoves` says whether it takes them.
    std::vector<Qt::Edges> windowSystemRequests;
    bool windowSystemMoves = true;

    int repaints = 0;
    std::vector<QWidget*> repaintedWindows;

    int endProgramCalls = 0;

    // What was announced to a screen reader, in order.
    std::vector<QString> announcements;

    // One log of the requests whose order matters, oldest first, so a test
    // can see where an announcement falls among them: "sound wrong.wav",
    // "repaint", "clock", "busy on", "busy off", "dialog", "message <text>",
    // "announce <text>".
    std::vector<QString> steps;

    // The build tree's data folder, so that real pictures are found once the
    // assets are built; any folder a test likes may be set instead.
    QString programFolder = BuildDataFolder();

    // Pictures are loaded from disk unless placeholderPictures is set, which
    // gives a plain 32 x 32 picture for every file but those built into the
    // program (":/" paths), which load as they are. A file whose name is in
    // failingPictures fails as a missing file would. picturesLoaded holds
    // each path asked for, and picturesWindows the window each was for.
    bool placeholderPictures = false;
    QSet<QString> failingPictures;
    std::vector<QString> picturesLoaded;
    std::vector<const QWidget*> picturesWindows;

    // The widgets marked as decoration, the windows placed past the window
    // manager and the windows whose children screen readers meet topmost
    // first, in order. Each is also marked, or placed, as the real desktop
    // does it: that changes nothing but the widget itself, and the tests look
    // at the widgets as the program makes them.
    std::vector<QWidget*> decorativeWidgets;
    std::vector<QWidget*> bypassingWindows;
    std::vector<QWidget*> topmostFirstWindows;

    // Forgets every request recorded above, each list and count, so that a
    // long run can look at the requests of one stretch at a time; the answers
    // set up (file names, clock readings, pictures, the screen), the held file
    // name and the busy pointer's setting stay as they are. A list added
    // above is cleared here too.
    void ForgetRequests();

    void PlaySound(const QString& path) override;
    QString AskFileName(QWidget* parent, FileDialogKind kind, const QString& filter) override;
    void HoldFileName(const QString& path) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    void SetBusyPointer(QWidget* window, bool busy) override;
    QString ProgramFolder() override;
    Picture LoadPicture(const QString& path, const QWidget* window) override;
    TimeOfDay CurrentTime() override;
    QRect PrimaryScreen() override;
    QRect PrimaryWorkArea() override;
    bool MoveOrResizeWindow(QWidget* window, Qt::Edges edges) override;
    void RepaintNow(QWidget* window) override;
    void EndProgram() override;
    void Announce(QWidget* window, const QString& text) override;
    void MarkDecorative(QWidget* widget) override;
    void BypassWindowManager(QWidget* window) override;
    void ListChildrenTopmostFirst(QWidget* window) override;
};

} // namespace kivra::platform
