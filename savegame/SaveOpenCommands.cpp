// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/SaveOpenCommands.h"

namespace kivra {

std::optional<FileError> SaveGameToFile(const std::string& path, GameState& game) {
    // The empty score is turned into 0 on a copy, so that a failed save
    // leaves the game exactly as it was.
    GameState saved = game;
    if (saved.score.text && saved.score.text->empty()) {
        saved.score = Number(0);
    }
    std::optional<FileError> error = WriteSavedGameFile(path, saved);
    // A save that is in the file but not confirmed on disk is still a save:
    // the game must match the file that the player will open.
    if (!error || error->GameSaved()) {
        game.score = saved.score;
    }
    return error;
}

std::optional<FileError> OpenGameFromFile(const std::string& path, GameState& game, double& entry) {
    GameState read = game;
    if (std::optional<FileError> error = ReadSavedGameFile(path, read)) {
        return error;
    }
    game = read;
    entry = 0;
    return std::nullopt;
}

} // namespace kivra
