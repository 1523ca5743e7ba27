// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/CommandLine.h"

#include <QCommandLineParser>
#include <QDir>

namespace kivra {

namespace {

// Turns the argument list into a CommandLine that either carries a text and exit code or asks for
// play. Parse errors are tested first, then help, then version, then the number of files, and the
// first that applies decides the result. Nothing is printed or opened here; acting on the result
// is left to the caller.
const char* const kUsage = "Usage: kivra [--help] [--version] [FILE]";

// Written out rather than taken from the parser, which takes the program's
// name for its help text from the application object, not made yet.
const char* const kHelpBody = "KIVRA, a number-finding game. Each round hides a whole number from 1 to 99;\n"
                              "the range shown closes in on it as you guess.\n"
                              "\n"
                              "FILE           a saved game (.kvr) to open once the level is chosen, as\n"
                              "               OPEN would open it; the game goes on from where it was saved.\n"
                              "               Double-clicking a .kvr file in a file manager does the same.\n"
                              "-h, --help     print this text and exit\n"
                              "-v, --version  print the version and exit\n";

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments, const QString& currentFolder) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);

    CommandLine result;
    const auto refuse = [&result](QString reason) {
        // The message below adds its own full stop, so "Unknown option 'x'." would otherwise end
        // in two.
        if (reason.endsWith(u'.'))
            reason.chop(1);
        result.exitCode = 2;
        // Both values go in through one arg call, so a "%2" typed by the user inside the reason is
        // not replaced in turn.
        result.err = QStringLiteral("kivra: %1. %2\n").arg(reason, QLatin1String(kUsage));
        return result;
    };
    // parse only reports a failure, whereas process would print and exit by itself.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(help)) {
        result.out = QStringLiteral("%1\n\n%2").arg(QLatin1String(kUsage), QLatin1String(kHelpBody));
        return result;
    }
    if (parser.isSet(version)) {
        result.out = QStringLiteral("kivra %1\n").arg(QLatin1String(KIVRA_VERSION));
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(QStringLiteral("only one saved game can be opened"));

    result.play = true;
    // With "/home/u" as the folder, "../a.kvr" becomes "/home/a.kvr"; an absolute name ignores the
    // folder. Whether the file exists is not checked.
    if (!files.isEmpty())
        result.savedGame = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(files.front()));
    return result;
}

} // namespace kivra
