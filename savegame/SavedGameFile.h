// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The saved-game file on disk. Standard C++ and POSIX only: the window asks
// for the name, this side writes and reads the file and reports its failures
// as data, which the window puts into words (ui/FileMessages).

#include "savegame/SavedGame.h"

#include "game/GameState.h"

#include <optional>
#include <string>

namespace kivra {

// Why a file could not be saved or opened, or why a save that did happen
// could not be confirmed.
struct FileError {
    enum class Kind {
        // SAVE
        SaveFailed,       // the system refused a step of the save: `systemError`
        NotReplaceable,   // the name is a FIFO, a device or a socket, which a save never replaces
        WriteProtected,   // the file may not be written (`systemError` says how the system put it)
        NoTemporaryName,  // every name tried for the temporary file was taken
        SavedUnconfirmed, // saved, but the folder could not be synced: `systemError`
        // OPEN
        OpenFailed,    // the system refused to open or read the file: `systemError`
        OpenedFolder,  // the name is a folder
        NotAFile,      // the name is a FIFO, a device or a socket
        NotASavedGame, // the file was read, but its lines are not a saved game: `refused`
    };
    Kind kind = Kind::SaveFailed;
    std::string path;                   // the name the player chose, byte for byte
    int systemError = 0;                // the errno behind the failure, 0 when the system did not fail
    std::optional<ReadError> refused{}; // what is wrong with the lines, for NotASavedGame
    // A failed save's temporary file that could not be removed, and the errno
    // of the removal; empty when none is left.
    std::string leftover{};
    int leftoverError = 0;

    // The game is saved, only its safety on the disk is in doubt.
    bool GameSaved() const { return kind == Kind::SavedUnconfirmed; }
};

// Replaces the file at `path` with the saved game, atomically. A replaced file
// keeps its permissions; a new one gets 0666 less the umask. A symbolic link
// is followed and its final target replaced, so the player's link stays a
// link. Refuses to replace anything but a regular file.
//
// A save ends in one of three ways:
//  - no FileError: saved. The new game is under the player's name and on disk.
//  - a FileError that is not SavedUnconfirmed: not saved. The earlier file of
//    that name (or no file) is as it was. If the unfinished temporary file
//    beside it could not be removed, `leftover` names it.
//  - a FileError of the kind SavedUnconfirmed: saved, but not confirmed. The
//    rename put the new game under the player's name, so it reads back as the
//    new game, but the folder could not be synced: after a power cut the
//    earlier game might come back.
// A crash or a kill at any moment leaves the earlier game or the new one under
// the player's name, never a mix or nothing; it may leave a hidden temporary
// file ".NAME.XXXXXXXX.tmp" beside it, which no later save removes, as a name
// of that shape could be another KIVRA's save in progress.
//
// A file that cannot be synced fails the save, while a folder that cannot be
// synced (EINVAL, as on some network and FUSE file systems) counts as saved:
// an unsynced file renamed over the earlier game could leave a name with no
// data behind it after a power cut, and the earlier game would be lost; an
// unsynced rename can at worst bring back the earlier game whole. Such file
// systems refuse every folder sync, so reporting each save there as
// unconfirmed would only teach the player to ignore the message.
//
// Calls interrupted by a signal (EINTR) are made again; the player never sees
// that error.
std::optional<FileError> WriteSavedGameFile(const std::string& path, const GameState& game);

// Reads the saved game at `path` into the game, all or nothing. Refuses a
// folder and anything but a regular file without waiting on it, and never
// takes more than kMaxSavedGameBytes of the file into memory.
std::optional<FileError> ReadSavedGameFile(const std::string& path, GameState& game);

} // namespace kivra
