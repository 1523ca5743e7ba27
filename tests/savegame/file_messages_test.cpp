// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves how the windows word a saved game's failures: in English every kind
// reads as one exact message, file names and refused lines are quoted so that
// nothing in them can pass for a placeholder or break the line, and under a
// translation every sentence comes from the translation whole, with nothing
// English glued around it.

#include "ui/FileMessages.h"

#include "savegame/SavedGame.h"
#include "savegame/SavedGameFile.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kivra {
namespace {

using Kind = FileError::Kind;
using Line = ReadError::Kind;

const std::string kPath = "/home/ana/games/round 3.kvr";
const std::string kQuoted = "\"/home/ana/games/round 3.kvr\"";

FileError Failure(Kind kind, int systemError = 0) {
    return FileError{kind, kPath, systemError};
}

FileError Refused(ReadError refused) {
    FileError error = Failure(Kind::NotASavedGame);
    error.refused = std::move(refused);
    return error;
}

FileError WithLeftover(FileError error, std::string leftover, int leftoverError) {
    error.leftover = std::move(leftover);
    error.leftoverError = leftoverError;
    return error;
}

// ---------------------------------------------------------------- English

struct FileCase {
    std::string name;
    FileError error;
    std::string message;
};

class FileMessageTest : public ::testing::TestWithParam<FileCase> {};

// Each kind of failure reads exactly so in English (the C locale's system texts).
TEST_P(FileMessageTest, ReadsExactlySoInEnglish) {
    EXPECT_EQ(FileErrorMessage(GetParam().error).toStdString(), GetParam().message);
}

// Names longer than the 40 bytes a message shows of a faulty line.
const std::string kLongPath = "/home/ana/" + std::string(286, 'x') + ".kvr";
const std::string kManyBytePath = "/home/ana/Spielst\u00e4nde/Gr\u00f6\u00dfte Runde \u2013 M\u00e4rz.kvr";
const std::string kManyByteLeftover =
    "/home/ana/Spielst\u00e4nde/.Gr\u00f6\u00dfte Runde \u2013 M\u00e4rz.kvr.Ab3dEf9h.tmp";

const std::string kCannotSave = "KIVRA could not save the game to " + kQuoted;
const std::string kCannotOpen = "KIVRA could not open the saved game " + kQuoted;

const std::vector<FileCase> kFileCases = {
    FileCase{"SaveFailed", Failure(Kind::SaveFailed, ENOENT), kCannotSave + ": No such file or directory."},
    FileCase{
        "SaveFailedLeavingATemporaryFile",
        WithLeftover(Failure(Kind::SaveFailed, EIO), "/home/ana/games/.round 3.kvr.Ab3dEf9h.tmp", EACCES),
        kCannotSave + ": Input/output error. The unfinished file "
                      "\"/home/ana/games/.round 3.kvr.Ab3dEf9h.tmp\" could not be removed "
                      "(Permission denied); it holds nothing of value and may be deleted."},
    FileCase{"NotReplaceable", Failure(Kind::NotReplaceable),
             kCannotSave + ": it is not a regular file, so it cannot be replaced by a saved game."},
    FileCase{"WriteProtected", Failure(Kind::WriteProtected, EACCES),
             kCannotSave + ": it is write-protected."},
    FileCase{"NoTemporaryName", Failure(Kind::NoTemporaryName, EEXIST),
             kCannotSave + ": no free name for a temporary file was found in that folder."},
    FileCase{"SavedUnconfirmed", Failure(Kind::SavedUnconfirmed, EIO),
             "The game was saved to " + kQuoted +
                 ", but the system could not confirm that it is safely on the disk: Input/output error."},
    FileCase{"OpenFailed", Failure(Kind::OpenFailed, EACCES), kCannotOpen + ": Permission denied."},
    FileCase{"OpenedFolder", Failure(Kind::OpenedFolder),
             kCannotOpen + ": it is a folder, not a saved game."},
    FileCase{"NotAFile", Failure(Kind::NotAFile),
             kCannotOpen + ": it is not a regular file, so it cannot be a saved game."},
    FileCase{"NotASavedGame", Refused({Line::NotACount, 4, "12a"}),
             kCannotOpen + ". Line 4 holds \"12a\", but it must be a whole number from -32768 to 32767."},
    // Placeholders in a name are the name's own text, not places for the
    // other parts; a line end in it is escaped.
    FileCase{"NameLikePlaceholders", FileError{Kind::SaveFailed, "/tmp/100%2 %1 %3\n.kvr", EACCES},
             "KIVRA could not save the game to \"/tmp/100%2 %1 %3\\x0A.kvr\": Permission denied."},
    FileCase{
        "LeftoverLikePlaceholders",
        WithLeftover(FileError{Kind::SaveFailed, "/tmp/%4.kvr", EIO}, "/tmp/.%4.kvr.%2%3%1xyzw.tmp", EROFS),
        "KIVRA could not save the game to \"/tmp/%4.kvr\": Input/output error. The unfinished file "
        "\"/tmp/.%4.kvr.%2%3%1xyzw.tmp\" could not be removed (Read-only file system); it holds "
        "nothing of value and may be deleted."},
    // A name that is not UTF-8 is shown in escapes, not lost.
    FileCase{"NameNotUtf8", FileError{Kind::OpenFailed, "/tmp/M\xFAsica.kvr", ENOENT},
             "KIVRA could not open the saved game \"/tmp/M\\xFAsica.kvr\": No such file or directory."},
    // A file's name is shown whole however long, unlike a line from the file:
    // the player must find the very file. 300 characters, and names of many
    // bytes in fewer characters.
    FileCase{"LongName", FileError{Kind::OpenFailed, kLongPath, ENOENT},
             "KIVRA could not open the saved game \"" + kLongPath + "\": No such file or directory."},
    FileCase{"LongNamesOfManyByteCharacters",
             WithLeftover(FileError{Kind::SaveFailed, kManyBytePath, EIO}, kManyByteLeftover, EACCES),
             "KIVRA could not save the game to \"" + kManyBytePath +
                 "\": Input/output error. The unfinished file \"" + kManyByteLeftover +
                 "\" could not be removed (Permission denied); it holds nothing of value and may be "
                 "deleted."}};

INSTANTIATE_TEST_SUITE_P(Kinds, FileMessageTest, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return info.param.name; });

struct LineCase {
    std::string name;
    ReadError error;
    std::string message;
};

class ReadErrorMessageTest : public ::testing::TestWithParam<LineCase> {};

// Each way a file's lines are refused reads exactly so in English, the count
// of lines in the singular and the plural too.
TEST_P(ReadErrorMessageTest, ReadsExactlySoInEnglish) {
    EXPECT_EQ(ReadErrorMessage(GetParam().error).toStdString(), GetParam().message);
}

const std::string kSevenLines = ", but a saved KIVRA game has 7 lines.";
const std::string kWhole = ", but it must be a whole number from -32768 to 32767.";

const std::vector<LineCase> kLineCases = {
    LineCase{"Empty", {Line::TooFewLines, 1, ""}, "The file is empty" + kSevenLines},
    LineCase{"OneLine", {Line::TooFewLines, 2, ""}, "The file has only 1 line" + kSevenLines},
    LineCase{"TwoLines", {Line::TooFewLines, 3, ""}, "The file has only 2 lines" + kSevenLines},
    LineCase{"SixLines", {Line::TooFewLines, 7, ""}, "The file has only 6 lines" + kSevenLines},
    LineCase{"LineTooLong",
             {Line::LineTooLong, 3, ""},
             "The file does not look like a saved KIVRA game: line 3 is longer than 512 characters."},
    LineCase{"EmptyCount", {Line::NotACount, 6, ""}, "Line 6 is empty" + kWhole},
    LineCase{"NotACount", {Line::NotACount, 1, "+35"}, "Line 1 holds \"+35\"" + kWhole},
    LineCase{"NotAScore",
             {Line::NotAScore, 3, "4 0"},
             "Line 3 holds \"4 0\", but it must be a number such as 40, or empty."},
    LineCase{"EmptyUpperEnd",
             {Line::NotAnUpperEnd, 5, ""},
             "Line 5 is empty, but it must be a number such as 100."},
    LineCase{"NotAnUpperEnd",
             {Line::NotAnUpperEnd, 5, "1e2"},
             "Line 5 holds \"1e2\", but it must be a number such as 100."},
    // the line's text is cut after 40 bytes, and its "%1" stays its own
    LineCase{"LongLineLikeAPlaceholder",
             {Line::NotACount, 2, "%1" + std::string(60, '7')},
             "Line 2 holds \"%1" + std::string(38, '7') + "...\"" + kWhole},
    LineCase{"UnprintableBytes",
             {Line::NotACount, 2, "\x01\"\\\xFF"},
             "Line 2 holds \"\\x01\\\"\\\\\\xFF\"" + kWhole}};

INSTANTIATE_TEST_SUITE_P(Kinds, ReadErrorMessageTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- the system's words

// The system's reason is the C library's own text in the C library's
// language, as QApplication sets it from the desktop, taken whole: the
// German one keeps its umlauts. LANGUAGE, which the C library reads before
// the locale, is set aside for the check: a package build may set it to
// English (reprotest does).
TEST(SystemReason, IsTheCLibrarysTextInItsLanguage) {
    const char* languageBefore = std::getenv("LANGUAGE");
    const std::optional<std::string> language =
        languageBefore ? std::optional<std::string>(languageBefore) : std::nullopt;
    unsetenv("LANGUAGE");
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    const std::string reason = std::strerror(ENOSPC);
    const std::string message =
        FileErrorMessage(FileError{Kind::SaveFailed, "/tmp/a.kvr", ENOSPC}).toStdString();
    std::setlocale(LC_ALL, before.c_str());
    if (language) {
        setenv("LANGUAGE", language->c_str(), 1);
    }
    ASSERT_TRUE(german) << "scripts/setup.sh --test installs locales-all";
    ASSERT_NE(reason, "No space left on device") << "scripts/setup.sh --test installs libc-l10n";
    EXPECT_EQ(message, "KIVRA could not save the game to \"/tmp/a.kvr\": " + reason + ".");
}

// ---------------------------------------------------------------- translated

// Stands for a language: every text of the context FileMessages comes back
// marked, so any English left in a message shows as text outside the marks.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override {
        static_cast<void>(disambiguation);
        static_cast<void>(n);
        if (QByteArrayView(context) != "FileMessages") {
            return QString();
        }
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
    bool isEmpty() const override { return false; }
};

class TranslatedFileMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // QCoreApplication takes the C library's locale from the environment;
        // the expected system texts are the C locale's.
        std::setlocale(LC_ALL, "C");
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator_));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

    int argc_ = 1;
    char name_[8] = "kivra";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication application_{argc_, argv_};
    MarkingTranslator translator_;
};

// Each message is the translation of one whole text with its placeholders
// filled in: nothing English is glued around it.
TEST_F(TranslatedFileMessageTest, EachMessageIsOneTranslatedText) {
    for (const FileCase& c : kFileCases) {
        if (c.error.kind != Kind::NotASavedGame) {
            EXPECT_EQ(FileErrorMessage(c.error).toStdString(), "<" + c.message + ">") << c.name;
        }
    }
    for (const LineCase& c : kLineCases) {
        if (c.error.kind != Line::TooFewLines || c.error.line == 1) {
            EXPECT_EQ(ReadErrorMessage(c.error).toStdString(), "<" + c.message + ">") << c.name;
        }
    }
}

// The reason a file was refused is a translated sentence of its own inside
// the translated message, and the count of lines is left to the
// translation's plural form.
TEST_F(TranslatedFileMessageTest, RefusedFileAndCountAreTranslated) {
    EXPECT_EQ(FileErrorMessage(Refused({Line::NotAScore, 3, "x"})).toStdString(),
              "<" + kCannotOpen + ". <Line 3 holds \"x\", but it must be a number such as 40, or empty.>>");
    EXPECT_EQ(FileErrorMessage(Refused({Line::TooFewLines, 4, ""})).toStdString(),
              "<" + kCannotOpen + ". <The file has only 3 lines" + kSevenLines + ">>");
}

// ---------------------------------------------------------------- message quoting

// Texts in messages are quoted, escaped and cut short only past the limit.
TEST(QuotedForMessage, EscapesAndShortens) {
    EXPECT_EQ(QuotedForMessage("12a", 40), "\"12a\"");
    EXPECT_EQ(QuotedForMessage("a\tb\x7F", 40), "\"a\\x09b\\x7F\"");
    EXPECT_EQ(QuotedForMessage("abcdef", 6), "\"abcdef\"");
    EXPECT_EQ(QuotedForMessage("abcdefg", 6), "\"abcdef...\"");
    EXPECT_EQ(QuotedForMessage(std::string(600, 'p'), 0), "\"" + std::string(600, 'p') + "\"");
}

struct Quoting {
    std::string name;
    std::string text;
    std::size_t maxBytes;
    std::string quoted;
};

class QuotingTest : public ::testing::TestWithParam<Quoting> {};

// UTF-8 text reads as itself; what would hide or break the line, and bytes
// that are not UTF-8, are escaped byte by byte; the cut never splits a character.
TEST_P(QuotingTest, ShowsTextAsItselfAndEscapesTheRest) {
    EXPECT_EQ(QuotedForMessage(GetParam().text, GetParam().maxBytes), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotingTest,
    ::testing::Values(Quoting{"Cyrillic", "/home/u/\xD0\x94\xD0\xBE\xD0\xBA/a.kvr", 0,
                              "\"/home/u/\xD0\x94\xD0\xBE\xD0\xBA/a.kvr\""},
                      Quoting{"Accent", "M\xC3\xBAsica", 0, "\"M\xC3\xBAsica\""},
                      Quoting{"FourBytes", "\xF0\x9F\x8E\xB2", 0, "\"\xF0\x9F\x8E\xB2\""},
                      Quoting{"QuoteAndBackslash", "a\"b\\c", 0, "\"a\\\"b\\\\c\""},
                      Quoting{"NewLine", "a\nb", 0, "\"a\\x0Ab\""},
                      Quoting{"C1Control",
                              "a\xC2\x85"
                              "b",
                              0, "\"a\\xC2\\x85b\""},
                      // the edges of the C1 range, and the character just after it
                      Quoting{"FirstC1Control", "\xC2\x80", 0, "\"\\xC2\\x80\""},
                      Quoting{"LastC1Control", "\xC2\x9F", 0, "\"\\xC2\\x9F\""},
                      Quoting{"NoBreakSpace",
                              "a\xC2\xA0"
                              "b",
                              0,
                              "\"a\xC2\xA0"
                              "b\""},
                      Quoting{"LineSeparator",
                              "a\xE2\x80\xA8"
                              "b",
                              0, "\"a\\xE2\\x80\\xA8b\""},
                      Quoting{"Latin1Byte", "M\xFAsica", 0, "\"M\\xFAsica\""},
                      Quoting{"LoneContinuation",
                              "\x80"
                              "a",
                              0, "\"\\x80a\""},
                      Quoting{"TruncatedSequence", "a\xD0", 0, "\"a\\xD0\""},
                      Quoting{"Overlong", "\xC0\xAF", 0, "\"\\xC0\\xAF\""},
                      Quoting{"Surrogate", "\xED\xA0\x80", 0, "\"\\xED\\xA0\\x80\""},
                      Quoting{"BeyondUnicode", "\xF4\x90\x80\x80", 0, "\"\\xF4\\x90\\x80\\x80\""},
                      Quoting{"CutBeforeACharacter", "ab\xD0\x94", 3, "\"ab...\""},
                      Quoting{"CutAfterACharacter",
                              "ab\xD0\x94"
                              "c",
                              4, "\"ab\xD0\x94...\""}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kivra
