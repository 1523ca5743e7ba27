// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the command line asks of the program: print a text and end, or play,
// perhaps opening a saved game once a level is chosen. Read before any
// window exists, so that --help and --version need no display.

#include <QString>
#include <QStringList>

namespace kivra {

struct CommandLine {
    bool play = false; // false: print `out` and `err`, then end with `exitCode`
    int exitCode = 0;
    QString out;       // for stdout
    QString err;       // for stderr
    QString savedGame; // absolute path of the file to open, or empty
};

// `arguments` begins with the program's name, as argv does. A relative file
// name is resolved against `currentFolder`.
CommandLine ReadCommandLine(const QStringList& arguments, const QString& currentFolder);

} // namespace kivra
