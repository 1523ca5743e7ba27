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
// one; refusing it early keeps what is reported about a junk file short.
inline constexpr std::size_t kMaxSavedGameLineLength = 512;

// The most bytes the reader ever looks at: seven of the longest lines with
// their CR LF fit, so reading only this much of a huge or endless file gives
// the same answer as reading all of it.
inline constexpr std::size_t kMaxSavedGameBytes = 4096;
static_assert(7 * (kMaxSavedGameLineLength + 2) <= kMaxSavedGameBytes);

// Why a saved game was refused, as data: the window puts it into words in the
// player's language (ui/FileMessages).
struct ReadError {
    enum class Kind {
        TooFewLines,   // the bytes end before line 7; `line` is the first one missing
        LineTooLong,   // `line` is longer than kMaxSavedGameLineLength
        NotACount,     // `line` (1, 2, 4, 6 or 7) is not a whole number from -32768 to 32767
        NotAScore,     // line 3 is neither empty nor a number
        NotAnUpperEnd, // line 5 is empty or not a number
    };
    Kind kind = Kind::TooFewLines;
    int line = 0;     // the line at fault (1 to 7), or the first missing line
    std::string text; // the refused line as read, for NotACount, NotAScore and NotAnUpperEnd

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

} // namespace kivra
