#include "savegame/SaveOpenCommands.h"

namespace kivra {

std::optional<FileError> SaveGameToFile(const std::string& path, GameState& game) {
    // The empty score is turned into 0 on a copy, so that a failed save
    // leaves the game exactly as it was.
    GameState saved = game;
    if (saved.score.text && saved.score.text->empty()) {
        saved.score = Number(0);
    }
    if (std::optional<FileError> error = WriteSavedGameFile(path, saved)) {
        return error;
    }
    game.score = saved.score;
    return std::nullopt;
}

OpenedGame OpenGameFromFile(const std::string& path, GameState& game, double& cap) {
    OpenedGame opened;
    GameState read = game;
    opened.error = ReadSavedGameFile(path, read);
    if (opened.error) {
        return opened;
    }
    game = read;
    cap = 0;
    // single blanks here, unlike the two-blank range texts written in play
    opened.txtfrmto = "FROM " + std::to_string(game.lowBound) + " TO " + TextForm(game.highBound);
    opened.txtch = std::to_string(ChancesLeft(game));
    return opened;
}

} // namespace kivra
