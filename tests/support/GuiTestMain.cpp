// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the tests inside a QApplication with the program's fonts. Without a
// chosen platform the tests draw off screen, so they run without a display;
// test discovery runs this binary without the test's environment, hence the
// setting here rather than in CTest.

#include "platform/Fonts.h"
#include "platform/Language.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // English whatever the desktop speaks, before Qt reads the locale; a test
    // of a language installs its own.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    kivra::platform::InstallFontSubstitutions();
    // As the program does before its first window: English with its plural forms.
    kivra::InstallLanguage(QLocale::system());
    return RUN_ALL_TESTS();
}
