// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game side of the SAVE and OPEN commands: what happens once the player
// has picked a file name. The window shows the dialogs, calls these, and
// shows the game they leave or words the error that they return.

#include "savegame/SavedGameFile.h"

#include "game/GameState.h"

#include <optional>
#include <string>

namespace kivra {

// Saves the game to `path`. A `score` holding the empty text is saved as 0
// and becomes the number 0 in the game, but only once the file is written:
// on a failure the game is left unchanged. A save that is written but not
// confirmed on disk (an error of the kind SavedUnconfirmed) changes the game
// as a save does.
std::optional<FileError> SaveGameToFile(const std::string& path, GameState& game);

// Opens the saved game at `path`. On success the seven saved variables take
// the file's values and the entry becomes 0; `lastTry` and everything
// else stay. On a failure nothing in the game or the entry changes.
std::optional<FileError> OpenGameFromFile(const std::string& path, GameState& game, double& entry);

} // namespace kivra
