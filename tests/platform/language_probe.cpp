// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Installs the language for the desktop this process was started on, as the
// program does at start-up, and prints, one a line: the language installed,
// the answer to a miss in it, and the default locale, which the accessibility
// bridge tells a screen reader. Qt reads the desktop's LANGUAGE list once a
// process, so the language test starts this once for each list it tries.

#include "platform/Language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString installed = kivra::InstallLanguage(QLocale::system());
    QTextStream out(stdout);
    out << installed << '\n'
        << QCoreApplication::translate("DisplayTexts", "Try Again") << '\n'
        << QLocale().name() << '\n';
    return 0;
}
