// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The saved-game file on disk. Standard C++ and POSIX only: the window asks
// for the name, this side writes and reads the file and words its failures.

#include "game/GameState.h"

#include <optional>
#include <string>

namespace kivra {

// Why a file could not be saved or opened. `message` is a full English
// sentence that names the file and can be shown to the player as it is.
struct FileError {
    std::string message;
    int systemError = 0; // the errno behind the failure, 0 when the system did not fail
    int line = 0;        // the line at fault when a file was read but refused, else 0
};

// Replaces the file at `path` with the saved game, atomically: until the new
// file is complete and on disk, the earlier file of that name stays as it was,
// and no temporary file is left behind on a failure. A replaced file keeps its
// permissions; a new one gets 0666 less the umask. A symbolic link is followed
// and its final target replaced, so the player's link stays a link. Refuses to
// replace anything but a regular file.
std::optional<FileError> WriteSavedGameFile(const std::string& path, const GameState& game);

// Reads the saved game at `path` into the game, all or nothing. Refuses a
// folder and anything but a regular file without waiting on it, and never
// takes more than kMaxSavedGameBytes of the file into memory.
std::optional<FileError> ReadSavedGameFile(const std::string& path, GameState& game);

} // namespace kivra
