// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What went wrong with a saved game, in the player's language: the message
// box that SAVE and OPEN show. The saved-game code reports only the facts
// (savegame/SavedGameFile.h); each message here is a whole sentence with
// placeholders, in the translation context "FileMessages", so a translator
// can put the file name, the line and the system's reason where the language
// wants them. Needs Qt Core only, and no QCoreApplication: without one, or
// without a translation installed, the messages are English.

#include "savegame/SavedGame.h"
#include "savegame/SavedGameFile.h"

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace kivra {

// The message for a failed SAVE or OPEN, or for a save that could not be
// confirmed: it names the file and says what to know or do.
QString FileErrorMessage(const FileError& error);

// Why a saved game's lines were refused, one sentence that names the line.
QString ReadErrorMessage(const ReadError& error);

// The system's own text for an errno (strerror's), in the language of the
// C library's locale.
QString SystemErrorText(int error);

// A text from a file, or a file name, fit for a one-line place in a message:
// in double quotes, UTF-8 text as itself, with quotes and backslashes, control
// characters (C0, DEL, C1, the line and paragraph separators) and bytes that
// are not UTF-8 written as \xNN escapes, and cut short with "..." after at
// most `maxBytes` bytes of the original (0: never cut), never inside a
// character. The same in every language: it shows bytes, not words.
std::string QuotedForMessage(std::string_view text, std::size_t maxBytes);

} // namespace kivra
