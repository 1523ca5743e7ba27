// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FileMessages.h"

#include "ui/Counted.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace kivra {

namespace {

// Enough of a faulty line for the player to find it in an editor, short
// enough that the message still fits a message box.
constexpr std::size_t kShownBytes = 40;

QString Quoted(std::string_view text, std::size_t maxBytes) {
    return QString::fromStdString(QuotedForMessage(text, maxBytes));
}

// strerror_r comes in two shapes (GNU and XSI); these overloads take either.
[[maybe_unused]] QString FromStrerror(int result, const char* buffer) {
    return result == 0 ? QString::fromLocal8Bit(buffer) : QStringLiteral("Unknown error");
}
[[maybe_unused]] QString FromStrerror(const char* result, const char*) {
    return QString::fromLocal8Bit(result);
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0
// when its first byte does not begin one: overlong forms, surrogates and
// values past U+10FFFF are not text either.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Characters that would break the one line a name or value is shown on:
// the C1 controls and the Unicode line and paragraph separators.
bool BreaksTheLine(std::string_view sequence) {
    const auto byte = [&sequence](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
    if (sequence.size() == 2) {
        return byte(0) == 0xC2 && byte(1) <= 0x9F;
    }
    return sequence.size() == 3 && byte(0) == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9);
}

void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

} // namespace

QString FileErrorMessage(const FileError& error) {
    const QString file = Quoted(error.path, 0);
    const QString reason = SystemErrorText(error.systemError);
    switch (error.kind) {
    case FileError::Kind::SaveFailed:
        if (!error.leftover.empty()) {
            //: Message box after SAVE, when the unfinished temporary file could not be removed
            //: either. %1 is the file name in double quotes, %2 the system's reason the save failed,
            //: %3 the temporary file's name in double quotes, %4 the system's reason it could not be
            //: removed (the system's texts come in the language already).
            return QCoreApplication::translate(
                       "FileMessages",
                       "KIVRA could not save the game to %1: %2. The unfinished file %3 could not be "
                       "removed (%4); it holds nothing of value and may be deleted.")
                .arg(file, reason, Quoted(error.leftover, 0), SystemErrorText(error.leftoverError));
        }
        //: Message box after SAVE. %1 is the file name in double quotes, %2 the system's reason (its
        //: own text, in the language already), e.g. "Permission denied".
        return QCoreApplication::translate("FileMessages", "KIVRA could not save the game to %1: %2.")
            .arg(file, reason);
    case FileError::Kind::NotReplaceable:
        //: Message box after SAVE, when the name chosen is a device, a pipe or a socket. %1 is the
        //: file name in double quotes.
        return QCoreApplication::translate(
                   "FileMessages",
                   "KIVRA could not save the game to %1: it is not a regular file, so it cannot be "
                   "replaced by a saved game.")
            .arg(file);
    case FileError::Kind::WriteProtected:
        //: Message box after SAVE, when the player made the file read-only. %1 is the file name in
        //: double quotes.
        return QCoreApplication::translate("FileMessages",
                                           "KIVRA could not save the game to %1: it is write-protected.")
            .arg(file);
    case FileError::Kind::NoTemporaryName:
        //: Message box after SAVE. %1 is the file name in double quotes. The game is first written to
        //: a hidden temporary file beside it, and no free name for one was found.
        return QCoreApplication::translate(
                   "FileMessages",
                   "KIVRA could not save the game to %1: no free name for a temporary file was found "
                   "in that folder.")
            .arg(file);
    case FileError::Kind::SavedUnconfirmed:
        //: Message box after SAVE: the game is saved, but the disk could not confirm it. %1 is the
        //: file name in double quotes, %2 the system's reason (its own text, in the language
        //: already).
        return QCoreApplication::translate(
                   "FileMessages",
                   "The game was saved to %1, but the system could not confirm that it is safely on "
                   "the disk: %2.")
            .arg(file, reason);
    case FileError::Kind::OpenFailed:
        //: Message box after OPEN, or at start for a file named on the command line. %1 is the file
        //: name in double quotes, %2 the system's reason (its own text, in the language already),
        //: e.g. "No such file or directory".
        return QCoreApplication::translate("FileMessages", "KIVRA could not open the saved game %1: %2.")
            .arg(file, reason);
    case FileError::Kind::OpenedFolder:
        //: Message box after OPEN, or at start for a name given on the command line. %1 is the name
        //: in double quotes.
        return QCoreApplication::translate(
                   "FileMessages",
                   "KIVRA could not open the saved game %1: it is a folder, not a saved game.")
            .arg(file);
    case FileError::Kind::NotAFile:
        //: Message box after OPEN, or at start for a name given on the command line. %1 is the name
        //: in double quotes; it names a device, a pipe or a socket.
        return QCoreApplication::translate(
                   "FileMessages",
                   "KIVRA could not open the saved game %1: it is not a regular file, so it cannot "
                   "be a saved game.")
            .arg(file);
    case FileError::Kind::NotASavedGame:
        //: Message box after OPEN, or at start for a file named on the command line. %1 is the file
        //: name in double quotes, %2 one of the sentences that say what is wrong with its lines
        //: ("Line 4 holds ...", "The file is empty, ...").
        return QCoreApplication::translate("FileMessages", "KIVRA could not open the saved game %1. %2")
            .arg(file, error.refused ? ReadErrorMessage(*error.refused) : QString());
    }
    return QString();
}

QString ReadErrorMessage(const ReadError& error) {
    const QString line = QString::number(error.line);
    const QString text = Quoted(error.text, kShownBytes);
    switch (error.kind) {
    case ReadError::Kind::TooFewLines:
        if (error.line <= 1) {
            //: Why a saved game was refused; follows "KIVRA could not open the saved game ...".
            return QCoreApplication::translate("FileMessages",
                                               "The file is empty, but a saved KIVRA game has 7 lines.");
        }
        //: Why a saved game was refused; follows "KIVRA could not open the saved game ...". %n is
        //: the number of lines found, 1 to 6.
        return Counted("FileMessages",
                       QT_TRANSLATE_N_NOOP("FileMessages",
                                           "The file has only %n lines, but a saved KIVRA game has 7 lines."),
                       error.line - 1);
    case ReadError::Kind::LineTooLong:
        //: Why a saved game was refused; follows "KIVRA could not open the saved game ...". %1 is the
        //: line's number (1 to 7), %2 the most characters a line may have.
        return QCoreApplication::translate(
                   "FileMessages",
                   "The file does not look like a saved KIVRA game: line %1 is longer than %2 "
                   "characters.")
            .arg(line, QString::number(kMaxSavedGameLineLength));
    case ReadError::Kind::NotACount:
        if (error.text.empty()) {
            //: Why a saved game was refused; follows "KIVRA could not open the saved game ...". %1 is
            //: the line's number. -32768 and 32767 are the limits of the file's numbers: keep them.
            return QCoreApplication::translate(
                       "FileMessages",
                       "Line %1 is empty, but it must be a whole number from -32768 to 32767.")
                .arg(line);
        }
        //: Why a saved game was refused; follows "KIVRA could not open the saved game ...". %1 is the
        //: line's number, %2 the line's text in double quotes (cut short with "..." when long).
        //: -32768 and 32767 are the limits of the file's numbers: keep them.
        return QCoreApplication::translate(
                   "FileMessages", "Line %1 holds %2, but it must be a whole number from -32768 to 32767.")
            .arg(line, text);
    case ReadError::Kind::NotAScore:
        //: Why a saved game was refused; follows "KIVRA could not open the saved game ...". %1 is the
        //: line's number (3, the score), %2 the line's text in double quotes (cut short with "..."
        //: when long).
        return QCoreApplication::translate("FileMessages",
                                           "Line %1 holds %2, but it must be a number such as 40, or empty.")
            .arg(line, text);
    case ReadError::Kind::NotAnUpperEnd:
        if (error.text.empty()) {
            //: Why a saved game was refused; follows "KIVRA could not open the saved game ...". %1 is
            //: the line's number (5, the upper end of the range).
            return QCoreApplication::translate("FileMessages",
                                               "Line %1 is empty, but it must be a number such as 100.")
                .arg(line);
        }
        //: Why a saved game was refused; follows "KIVRA could not open the saved game ...". %1 is the
        //: line's number (5, the upper end of the range), %2 the line's text in double quotes (cut
        //: short with "..." when long).
        return QCoreApplication::translate("FileMessages",
                                           "Line %1 holds %2, but it must be a number such as 100.")
            .arg(line, text);
    }
    return QString();
}

QString SystemErrorText(int error) {
    char buffer[256] = {};
    return FromStrerror(strerror_r(error, buffer, sizeof buffer), buffer);
}

std::string QuotedForMessage(std::string_view text, std::size_t maxBytes) {
    const std::size_t shown = maxBytes == 0 ? text.size() : std::min(text.size(), maxBytes);
    std::string out = "\"";
    std::size_t i = 0;
    while (i < shown) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? Utf8SequenceLength(text.substr(i)) : 0;
                   length > 0 && i + length <= shown) {
            // The file names and the texts the player wrote, as the file
            // dialog shows them; controls are escaped byte by byte, so that
            // nothing hides or breaks the line of the message.
            const std::string_view sequence = text.substr(i, length);
            if (BreaksTheLine(sequence)) {
                for (const char b : sequence) {
                    AppendEscaped(out, static_cast<unsigned char>(b));
                }
            } else {
                out += sequence;
            }
            i += length;
        } else if (length > 0) {
            break; // a character cut in two by the limit is left out whole
        } else {
            AppendEscaped(out, c);
            ++i;
        }
    }
    if (i < text.size()) {
        out += "...";
    }
    out += "\"";
    return out;
}

} // namespace kivra
