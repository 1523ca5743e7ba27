// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

class QWidget;

namespace kivra::platform {

// What the program can run on, as found before Qt is started.
struct Displays {
    QByteArray qpaPlatform; // QT_QPA_PLATFORM as the user set it
    bool x = false;         // an X server answers at DISPLAY
    bool wayland = false;   // a Wayland compositor answers at WAYLAND_DISPLAY
};

// The windowing platform to ask Qt for, or the empty text to leave a choice
// the user made alone. X is preferred when it answers, also under Wayland
// through Xwayland, since only X lets a program place its own windows; Wayland
// alone is the fallback. "none" means there is nothing to show windows on.
QByteArray PlatformToUse(const Displays& displays);

// The one line the program ends with when no display can be opened.
extern const char* const kNoDisplayMessage;

// Call at the start of main(), before the QApplication is made. With neither
// an X nor a Wayland display to open it writes kNoDisplayMessage and ends the
// program with exit status 1, where Qt would abort.
void ChoosePlatform();

// Makes a window that takes no input stand where it is put, partly off the
// screen if need be, with no frame and no task-bar entry. Call before showing.
// The windows ask for it through Services::BypassWindowManager.
void BypassWindowManager(QWidget* window);

} // namespace kivra::platform
