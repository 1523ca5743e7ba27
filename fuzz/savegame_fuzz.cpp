// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds any bytes to the saved-game reader. A refused input must leave the
// game untouched and say which line; an accepted one must survive a round
// trip: written, read back to the same variables, written again to the same
// bytes. Any broken promise aborts, so libFuzzer keeps the input.

#include "savegame/SavedGame.h"
#include "ui/FileMessages.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Broken(const char* promise) {
    std::fprintf(stderr, "savegame_fuzz: broken promise: %s\n", promise);
    std::abort();
}

void Check(bool kept, const char* promise) {
    if (!kept) {
        Broken(promise);
    }
}

// Every variable differs from what most files hold, `lastTry` included, so a
// stray write shows.
kivra::GameState Before() {
    kivra::GameState game;
    game.chances = 10;
    game.tries = 9;
    game.rounds = 1;
    game.score = kivra::Number(20);
    game.lowBound = 44;
    game.highBound = kivra::Number(66);
    game.target = 55;
    game.lastTry = 77;
    return game;
}

// Well-formed UTF-8 with nothing that hides or breaks a line: no C0 or C1
// control, no DEL, no line or paragraph separator. Decoded here on its own,
// so the check does not lean on the code it checks.
bool OneLineText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) {
                return false;
            }
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        std::uint32_t code = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code <= 0x9F ||
            code == 0x2028 || code == 0x2029) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kivra;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const GameState before = Before();

    GameState game = before;
    const std::optional<ReadError> error = ReadSavedGame(bytes, game);

    // The file reader only ever hands over the first kMaxSavedGameBytes; the
    // answer must not depend on what lies beyond them.
    GameState fromPrefix = before;
    const std::optional<ReadError> prefixError =
        ReadSavedGame(bytes.substr(0, kMaxSavedGameBytes), fromPrefix);
    Check(prefixError == error && fromPrefix == game, "the bytes past the bound changed the answer");

    if (error) {
        Check(game == before, "a refused file changed the game");
        Check(error->line >= 1 && error->line <= 7, "a refusal names a line from 1 to 7");
        const std::string message = ReadErrorMessage(*error).toStdString();
        Check(!message.empty() && OneLineText(message), "a refusal says why in one line of UTF-8 text");
        return 0;
    }

    Check(game.lastTry == before.lastTry, "a read leaves lastTry alone");
    Check(game.score.text && game.highBound.text, "score and highBound keep their bytes as text");
    Check(std::isfinite(game.score.value) && std::isfinite(game.highBound.value),
          "score and highBound read as numbers the rules can use");

    const std::string written = WriteSavedGame(game);
    GameState again = before;
    Check(!ReadSavedGame(written, again), "a written game reads back");
    Check(again == game, "a written game reads back to the same variables");
    Check(WriteSavedGame(again) == written, "writing again gives the same bytes");
    return 0;
}
