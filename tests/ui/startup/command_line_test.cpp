// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: --help and --version print and end with 0, a refusal
// prints one line of usage and ends with 2, and a file is made absolute.

#include "QtPrinting.h"
#include "ui/startup/CommandLine.h"

#include <gtest/gtest.h>

namespace kivra {
namespace {

// One command line and what ReadCommandLine must make of it. The fields are filled by position in
// the table below, so a new field or a changed order means editing every row.
struct LineCase {
    const char* what;
    QStringList arguments; // after the program's name
    bool play;
    // Compared only when play is false; the 0 in the rows that play is a filler.
    int exitCode;
    const char* outHas; // a piece of stdout, or nullptr for none at all
    bool errLine;       // stderr is one line of usage
    // Compared in every row, so HelpBeforeAFile also proves that the file named after -h is
    // dropped.
    const char* savedGame;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase; without it a failure would show the parameter as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.what;
}

class CommandLineCase : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineCase, EndsOrPlaysAsAsked) {
    const LineCase c = GetParam();
    // The second argument is the folder that relative names are resolved against:
    // "saves/../game.kvr" must come back as "/home/player/Documents/game.kvr", with the ".."
    // folded away.
    const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("kivra")} + c.arguments,
                                             QStringLiteral("/home/player/Documents"));

    EXPECT_EQ(line.play, c.play);
    if (!c.play) {
        EXPECT_EQ(line.exitCode, c.exitCode);
    }
    if (c.outHas)
        EXPECT_TRUE(line.out.contains(QString::fromUtf8(c.outHas))) << line.out.toStdString();
    else
        EXPECT_EQ(line.out, "");
    if (c.errLine) {
        EXPECT_TRUE(line.err.startsWith(QStringLiteral("kivra: "))) << line.err.toStdString();
        EXPECT_TRUE(line.err.contains(QStringLiteral("Usage: kivra"))) << line.err.toStdString();
        // One newline in all, and that one at the end, means the reason and the usage share a
        // single line.
        EXPECT_EQ(line.err.count(u'\n'), 1);
        EXPECT_TRUE(line.err.endsWith(u'\n'));
    } else {
        EXPECT_EQ(line.err, "");
    }
    // QString compares null and empty as equal, so "" matches either when no file is given.
    EXPECT_EQ(line.savedGame, QString::fromUtf8(c.savedGame));
}

// The first field becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineCase,
    testing::Values(LineCase{"Nothing", {}, true, 0, nullptr, false, ""},
                    LineCase{"AbsoluteFile", {"/tmp/a b.kvr"}, true, 0, nullptr, false, "/tmp/a b.kvr"},
                    LineCase{"RelativeFile",
                             {"saves/../game.kvr"},
                             true,
                             0,
                             nullptr,
                             false,
                             "/home/player/Documents/game.kvr"},
                    LineCase{"FileAfterDashes",
                             {"--", "-odd.kvr"},
                             true,
                             0,
                             nullptr,
                             false,
                             "/home/player/Documents/-odd.kvr"},
                    LineCase{"Help", {"--help"}, false, 0, "a saved game (.kvr) to open", false, ""},
                    LineCase{"HelpBeforeAFile",
                             {"-h", "game.kvr"},
                             false,
                             0,
                             "Usage: kivra [--help] [--version] [FILE]",
                             false,
                             ""},
                    LineCase{"Version", {"--version"}, false, 0, "kivra " KIVRA_VERSION "\n", false, ""},
                    LineCase{"UnknownOption", {"--level=2"}, false, 2, nullptr, true, ""},
                    LineCase{"UnknownShortOption", {"-x", "game.kvr"}, false, 2, nullptr, true, ""},
                    LineCase{"TwoFiles", {"a.kvr", "b.kvr"}, false, 2, nullptr, true, ""}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.what); });

} // namespace
} // namespace kivra
