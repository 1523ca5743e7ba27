// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves or opens one game through the very functions that SAVE and OPEN call,
// and prints how it ended on one line, so that a script can run it under
// fault injection and judge each run from outside.
//
// Usage: savegame_fault_driver save PATH | open PATH
// Prints: OUTCOME <tab> GAME <tab> MESSAGE, where OUTCOME is "saved",
// "unconfirmed" (saved, but not confirmed on disk), "opened" or "failed",
// GAME is the game in memory afterwards, and MESSAGE what the player would
// read (empty when there is nothing to read), worded as the window words it.

#include "savegame/SaveOpenCommands.h"

#include "game/GameState.h"
#include "ui/FileMessages.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

using kivra::GameState;
using kivra::NumberOrText;

std::string Shown(const NumberOrText& value) {
    return value.text ? "\"" + *value.text + "\"" : kivra::DecimalText(value.value);
}

std::string Described(const GameState& game, double entry) {
    return "rounds=" + std::to_string(game.rounds) + " tries=" + std::to_string(game.tries) +
           " score=" + Shown(game.score) + " lowBound=" + std::to_string(game.lowBound) +
           " highBound=" + Shown(game.highBound) + " target=" + std::to_string(game.target) +
           " chances=" + std::to_string(game.chances) + " lastTry=" + std::to_string(game.lastTry) +
           " entry=" + kivra::DecimalText(entry);
}

// The game a SAVE writes: opened from a file whose score line was empty, so
// that a save also changes the game (the empty score becomes 0).
GameState GameToSave() {
    GameState game;
    game.rounds = 2;
    game.tries = 3;
    game.score = NumberOrText{0, std::string{}};
    game.lowBound = 12;
    game.highBound = NumberOrText{57, std::string{"57"}};
    game.target = 35;
    game.chances = 8;
    game.lastTry = 12;
    return game;
}

// The game in play when an OPEN runs: nothing of it is in any saved file.
GameState GameInPlay() {
    GameState game;
    game.rounds = 1;
    game.tries = 4;
    game.score = kivra::Number(20);
    game.lowBound = 30;
    game.highBound = kivra::Number(61);
    game.target = 44;
    game.chances = 10;
    game.lastTry = 61;
    return game;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "save") != 0 && std::strcmp(argv[1], "open") != 0)) {
        std::fprintf(stderr, "usage: %s save|open PATH\n", argv[0]);
        return 2;
    }
    const bool save = std::strcmp(argv[1], "save") == 0;
    GameState game = save ? GameToSave() : GameInPlay();
    double entry = 42;
    const std::optional<kivra::FileError> error =
        save ? kivra::SaveGameToFile(argv[2], game) : kivra::OpenGameFromFile(argv[2], game, entry);

    const char* outcome = !error               ? (save ? "saved" : "opened")
                          : error->GameSaved() ? "unconfirmed"
                                               : "failed";
    const std::string line = std::string(outcome) + "\t" + Described(game, entry) + "\t" +
                             (error ? kivra::FileErrorMessage(*error).toStdString() : "") + "\n";
    // One write, so that a run killed part way prints all of the line or none.
    std::fwrite(line.data(), 1, line.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
