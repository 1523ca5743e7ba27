// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DesktopServices.h"

#include "platform/AccessibleRoles.h"
#include "platform/FileFilter.h"
#include "platform/Pictures.h"
#include "platform/PlatformChoice.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTime>
#include <QWindow>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace kivra::platform {

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("KIVRA"), text,
                                             QMessageBox::Ok, parent);
    // Nothing else in the program takes input while the message is up
    // (DesktopServices.MessageBoxLooksAsRequired).
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, FileDialogKind kind, const QString& start,
                                            const QString& qtFilter) {
    // Qt's own dialog keeps its last folder, sidebar and history in the
    // user's settings. A settings path that can never be a folder keeps them
    // in memory, as on a read-only home: the held name is the program's only
    // memory of a dialog, and a new start begins afresh. The program has no
    // settings of its own that this could lose.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    auto dialog = std::make_unique<QFileDialog>(parent, QString(), start, qtFilter);
    if (kind == FileDialogKind::Save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    return dialog;
}

QString DialogStartFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

QString DialogStart(const QString& heldFileName) {
    // A folder gone since would leave Qt's dialog in the folder the program
    // runs from.
    if (heldFileName.isEmpty() || !QFileInfo(heldFileName).absoluteDir().exists())
        return DialogStartFolder();
    return heldFileName;
}

void DesktopServices::PlaySound(const QString& path) {
    PlaySoundSync(path);
}

QString DesktopServices::AskFileName(QWidget* parent, FileDialogKind kind, const QString& filter) {
    const QString start = DialogStart(heldFileName_);
    // No caption of our own: the dialog's standard one says Save or Open. A
    // file path as the start opens its folder with its name filled in.
    const auto dialog = MakeFileDialog(parent, kind, start, QtFileFilter(filter));
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    const QString chosen = dialog->selectedFiles().value(0);
    if (!chosen.isEmpty())
        heldFileName_ = chosen;
    return chosen;
}

void DesktopServices::HoldFileName(const QString& path) {
    heldFileName_ = path;
}

void DesktopServices::ShowMessage(QWidget* parent, const QString& text) {
    MakeMessageBox(parent, text)->exec();
}

void DesktopServices::SetBusyPointer(QWidget* window, bool busy) {
    if (!window)
        return;
    // On the window rather than application-wide, so that it shows over this
    // window only and unsetting it leaves the window as it was.
    if (busy)
        window->setCursor(Qt::WaitCursor);
    else
        window->unsetCursor();
}

QString DesktopServices::ProgramFolder() {
    return platform::ProgramFolder();
}

Picture DesktopServices::LoadPicture(const QString& path, const QWidget* window) {
    // The application's ratio is the highest of all its screens.
    const qreal ratio = window ? window->devicePixelRatioF() : qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return LoadPictureFile(path, ratio);
}

TimeOfDay DesktopServices::CurrentTime() {
    const QTime now = QTime::currentTime();
    return TimeOfDay{now.hour(), now.minute(), now.second()};
}

QRect DesktopServices::PrimaryScreen() {
    // Qt's primary screen is the desktop's primary monitor, or the first
    // monitor it lists where the desktop names none.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, the 800 x 600 pixels the windows are placed for. The
    // whole monitor, not the part that panels leave free: the windows stand
    // at the same places whatever panels the desktop has.
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    // A Wayland compositor puts every window where it likes, whatever place
    // the program asks for; the places stay as on one monitor there.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        return QRect(QPoint(0, 0), geometry.size());
    return geometry;
}

QRect DesktopServices::PrimaryWorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return PrimaryScreen();
    // Counted from the same corner as PrimaryScreen: on Wayland that corner
    // is 0, 0 and the panels are the compositor's own affair.
    const QRect free = screen->availableGeometry();
    const QRect whole = screen->geometry();
    return free.translated(PrimaryScreen().topLeft() - whole.topLeft());
}

bool DesktopServices::MoveOrResizeWindow(QWidget* window, Qt::Edges edges) {
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return false;
    return edges ? handle->startSystemResize(edges) : handle->startSystemMove();
}

void DesktopServices::RepaintNow(QWidget* window) {
    if (!window)
        return;
    // Only what changed is painted: repaint() would draw every button and
    // picture of the window again for one changed label, several
    // milliseconds on each click. A control just shown asks for its drawing
    // through a posted "update later" event; those are delivered first (they
    // only mark the control's place), and then an update request sent, not
    // posted, paints every marked place and flushes it at once without
    // handling any other event. On xcb the backing store's flush also flushes
    // the X connection, so the pixels reach the screen before a blocking
    // sound starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QEvent updateRequest(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &updateRequest);
    // On Wayland the new frame waits in the program's own queue until the
    // event loop next wakes up; this wakes it for posted events alone, with no
    // timer, no input and no socket handled, so that the compositor has the
    // frame before a blocking sound starts.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}

void DesktopServices::EndProgram() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void DesktopServices::Announce(QWidget* window, const QString& text) {
    announcer_.Announce(window, text);
}

void DesktopServices::MarkDecorative(QWidget* widget) {
    platform::MarkDecorative(widget);
}

void DesktopServices::BypassWindowManager(QWidget* window) {
    platform::BypassWindowManager(window);
}

void DesktopServices::ListChildrenTopmostFirst(QWidget* window) {
    platform::ListChildrenTopmostFirst(window);
}

} // namespace kivra::platform
