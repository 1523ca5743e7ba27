// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's controls that play and its checks reach, found by the
// object names the layout gives them: one list for the window tests and the
// soak, named by role as the window's own members are.

#include "KeypadNames.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace kivra::test {

struct MainWindowControls {
    QPushButton* submit = nullptr;      // cmdg
    QPushButton* digits[10] = {};       // kDigitButtonNames
    QPushButton* del = nullptr;         // Cmddel
    QPushButton* yes = nullptr;         // cmdyes
    QPushButton* no = nullptr;          // cmdno
    QPushButton* changeLevel = nullptr; // Command1
    QPushButton* save = nullptr;        // cmdSave
    QPushButton* open = nullptr;        // cmdopen
    QLabel* chancesDisplay = nullptr;   // txtch
    QLabel* rangeDisplay = nullptr;     // txtfrmto
    QLabel* entryDisplay = nullptr;     // Label5
    QLabel* hostSays = nullptr;         // Label1
    QLabel* happyFace = nullptr;        // Image3
    QLabel* sadFace = nullptr;          // Image4
    QWidget* balloon = nullptr;         // Image2
    QTimer* feedbackTimer = nullptr;    // Timer1
};

// Finds every control in `window`; the object names that find nothing are
// added to `missing`, and their pointers stay null.
inline MainWindowControls FindMainWindowControls(const QWidget& window, QStringList& missing) {
    MainWindowControls c;
    auto find = [&]<typename T>(T*& control, const char* name) {
        control = window.findChild<T*>(QString::fromLatin1(name));
        if (!control)
            missing << QString::fromLatin1(name);
    };
    find(c.submit, "cmdg");
    for (int d = 0; d < 10; ++d)
        find(c.digits[d], kDigitButtonNames[d]);
    find(c.del, "Cmddel");
    find(c.yes, "cmdyes");
    find(c.no, "cmdno");
    find(c.changeLevel, "Command1");
    find(c.save, "cmdSave");
    find(c.open, "cmdopen");
    find(c.chancesDisplay, "txtch");
    find(c.rangeDisplay, "txtfrmto");
    find(c.entryDisplay, "Label5");
    find(c.hostSays, "Label1");
    find(c.happyFace, "Image3");
    find(c.sadFace, "Image4");
    find(c.balloon, "Image2");
    find(c.feedbackTimer, "Timer1");
    return c;
}

} // namespace kivra::test
