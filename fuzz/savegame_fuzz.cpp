// Feeds any bytes to the saved-game reader. A refused input must leave the
// game untouched and say which line; an accepted one must survive a round
// trip: written, read back to the same variables, written again to the same
// bytes. Any broken promise aborts, so libFuzzer keeps the input.

#include "savegame/SavedGame.h"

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

bool PrintableAscii(std::string_view text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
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
        Check(!error->message.empty() && PrintableAscii(error->message),
              "a refusal says why in printable text");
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
