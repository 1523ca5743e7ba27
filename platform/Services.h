// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the windows need of the desktop: sound, dialogs, pointers, pictures,
// the program folder, the clock, the screen, the window manager and screen
// readers. The windows call only this; tests hand them a recording fake
// instead of the real thing.

#include "game/GameState.h"
#include "platform/TwipsPerPixel.h"

#include <QPixmap>
#include <Qt>
#include <QRect>
#include <QString>

class QWidget;

namespace kivra::platform {

enum class FileDialogKind { Save, Open };

struct Picture {
    QPixmap pixmap; // null when loading failed
    QString error;  // names the file and says what is wrong; empty on success
    bool Ok() const { return error.isEmpty(); }
};

class Services {
public:
    virtual ~Services() = default;

    // Plays a WAV file and returns only once it has been heard to its end.
    // A missing or unreadable file plays the program's own short sound.
    virtual void PlaySound(const QString& path) = 0;

    // Asks for a file name. The filter is given in the "Description|pattern|..."
    // form. Returns the chosen full path, or the empty text on cancel.
    virtual QString AskFileName(QWidget* parent, FileDialogKind kind, const QString& filter) = 0;

    // Makes `path` the name the file dialogs hold, as if it had just been
    // chosen in one: the next dialog of either kind opens on it.
    virtual void HoldFileName(const QString& path) = 0;

    // A message box titled "KIVRA" with the exclamation icon and one OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;

    // The busy (hourglass) pointer over a window, or back to the default one.
    virtual void SetBusyPointer(QWidget* window, bool busy) = 0;

    // The folder that holds the program's data files, no separator at its end.
    virtual QString ProgramFolder() = 0;

    // Loads a picture file (see platform/Pictures.h) for drawing in `window`,
    // from its sharp version on a screen of more than one device pixel to a
    // pixel. With no window, the picture is made for the sharpest screen on
    // the desktop, where the window that shows it may go.
    virtual Picture LoadPicture(const QString& path, const QWidget* window) = 0;

    virtual TimeOfDay CurrentTime() = 0;

    // The primary monitor, the one the player calls the screen, on the
    // desktop in logical pixels (kTwipsPerPixel twips to one): its whole
    // area, panels included. Every window's place counts from its top-left
    // corner, so that the game comes up on it however the monitors stand, and
    // the title windows meet at its middle; where the window system places
    // the windows itself, that corner is 0, 0.
    virtual QRect PrimaryScreen() = 0;

    // The part of the primary monitor that the desktop's panels leave free,
    // in the same pixels: where a window that must stand whole may go.
    virtual QRect PrimaryWorkArea() = 0;

    // Hands the window to the window system while the player holds the
    // mouse button: with no edge it follows the pointer, with edges given
    // (the edges the pointer was pressed on) those edges do. Returns whether
    // the window system took it; it lets go when the button is let go.
    virtual bool MoveOrResizeWindow(QWidget* window, Qt::Edges edges) = 0;

    // Paints a window's changed parts now, so that they are on the screen
    // while a blocking sound plays. Runs no other event.
    virtual void RepaintNow(QWidget* window) = 0;

    // Ends the program at once: no further handler runs.
    virtual void EndProgram() = 0;

    // Has a screen reader, if one listens, speak `text` once: news that the
    // player must hear but that no focus change would read out. `window` is
    // the window the news belongs to. Nothing is shown and the keyboard focus
    // stays where it is.
    virtual void Announce(QWidget* window, const QString& text) = 0;

    // Keeps a picture or text that only decorates from a screen reader's
    // review of its window, which would read it twice. Nothing on the screen
    // changes.
    virtual void MarkDecorative(QWidget* widget) = 0;

    // Makes a window that takes no input stand where it is put, partly off
    // the screen if need be, with no frame and no task-bar entry, past the
    // window manager. Call before showing it.
    virtual void BypassWindowManager(QWidget* window) = 0;

    // Screen readers meet the window's children topmost first, so that where
    // controls overlap they find the one a click reaches, and a search for
    // the control under the pointer ends after a few questions. Call before
    // the window first shows.
    virtual void ListChildrenTopmostFirst(QWidget* window) = 0;
};

// The full path of a data file: the program folder, "/", the file name.
QString AssetPath(Services& services, const QString& fileName);

} // namespace kivra::platform
