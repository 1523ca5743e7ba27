// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The saved-game file as bytes: seven lines, one game variable each. Standard
// C++ only, so the format can be checked, tested and fuzzed without a window
// or a file system.

#include "game/GameState.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kivra {

// A saved game holds seven short numbers, so a line longer than this is not
// one; refusing it early keeps the messages about junk files short and clear.
inline constexpr std::size_t kMaxSavedGameLineLength = 512;

// The most bytes the reader ever looks at: seven of the longest lines with
// their CR LF fit, so reading only this much of a huge or endless file gives
// the same answer as reading all of it.
inline constexpr std::size_t kMaxSavedGameBytes = 4096;
static_assert(7 * (kMaxSavedGameLineLength + 2) <= kMaxSavedGameBytes);

// Why a saved game was refused. `line` is the line at fault (1 to 7), or the
// first missing line when the file is too short. `message` is a full English
// sentence that a player can act on.
struct ReadError {
    int line = 0;
    std::string message;

    friend bool operator==(const ReadError&, const ReadError&) = default;
};

// The seven lines `rounds`, `tries`, `score`, `lowBound`, `highBound`,
// `target`, `chances`, each followed by CR LF. `score` and `highBound` go out
// byte for byte as held. The caller turns an empty-text `score` into 0 first.
std::string WriteSavedGame(const GameState& game);

// Reads the seven lines at the start of `bytes` into the game. All or nothing:
// on a fault the game is left exactly as it was. Accepts CR LF, LF or CR line
// ends and a last line with no end; never looks past the seventh line's end.
// Refuses a converted line that is not a whole number from -32768 to 32767,
// a `score` line that is neither empty nor a number, and a `highBound` line
// that is not a number. Values that play never makes are taken as read.
// Changes nothing but the seven variables.
std::optional<ReadError> ReadSavedGame(std::string_view bytes, GameState& game);

// A text from a file, or a file name, fit for a one-line place in a message:
// in double quotes, UTF-8 text as itself, with quotes and backslashes, control
// characters (C0, DEL, C1, the line and paragraph separators) and bytes that
// are not UTF-8 written as \xNN escapes, and cut short with "..." after at
// most `maxBytes` bytes of the original (0: never cut), never inside a
// character.
std::string QuotedForMessage(std::string_view text, std::size_t maxBytes);

} // namespace kivra
