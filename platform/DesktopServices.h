// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The real desktop behind the Services interface.

#include "platform/Announcer.h"
#include "platform/Services.h"

#include <memory>

class QFileDialog;
class QMessageBox;

namespace kivra::platform {

class DesktopServices final : public Services {
public:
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
    [[noreturn]] void EndProgram() override;
    void Announce(QWidget* window, const QString& text) override;
    void MarkDecorative(QWidget* widget) override;
    void BypassWindowManager(QWidget* window) override;
    void ListChildrenTopmostFirst(QWidget* window) override;

private:
    // One dialog serves SAVE and OPEN alike, and it keeps the name last chosen.
    QString heldFileName_;
    Announcer announcer_;
};

// The message box ShowMessage shows, built but not yet shown.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text);

// The file dialog AskFileName shows, built but not yet shown: a Save or Open
// dialog on `start` (a folder, or a file whose folder opens with its name in
// the name field, selected) with the filter in Qt's form.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, FileDialogKind kind, const QString& start,
                                            const QString& qtFilter);

// Where the file dialogs start: the user's documents folder, or the home
// folder when there is none, never the folder the program runs from.
QString DialogStartFolder();

// What a file dialog opens on: the held file, or the start folder above when
// no name is held or the held file's folder is gone.
QString DialogStart(const QString& heldFileName);

} // namespace kivra::platform
