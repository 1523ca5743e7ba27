// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game variables and the operations that reset them. Standard C++ only:
// every rule runs without a window, given a clock and a holder for the entry.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kivra {

// A score or an upper bound: a number the program made, or a text read from a
// saved game. A text is shown and saved exactly as read, but takes part in the
// arithmetic and the comparisons as the decimal number it reads as.
struct NumberOrText {
    double value = 0;                // what the rules compute with
    std::optional<std::string> text; // set only for a value read from a saved game

    friend bool operator==(const NumberOrText&, const NumberOrText&) = default;
};

NumberOrText Number(double value);

// Reads a text as a number: optional blanks, an optional sign, digits with an
// optional decimal point and digits, optional blanks. The empty text is kept
// and counts as 0. Any other text gives nothing: the rules never hold it.
std::optional<NumberOrText> NumberFromText(std::string_view text);

// The form shown on the screen and written to a saved game: a text exactly as
// held, a number in its plain decimal form ("60", "60.5", "-3").
std::string TextForm(const NumberOrText& v);

// The plain decimal form of a number with no exponent and no trailing zeros.
std::string DecimalText(double value);

struct GameState {
    std::int16_t chances = 0;
    std::int16_t tries = 0;
    std::int16_t rounds = 0;
    NumberOrText score = Number(0);
    std::int16_t lowBound = 0;
    // No value until the first round start sets it; held as the empty text,
    // which reads as 0 and shows as nothing.
    NumberOrText highBound{0, std::string{}};
    std::int16_t target = 0;
    std::int16_t lastTry = 0;

    friend bool operator==(const GameState&, const GameState&) = default;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The local time of day. Handed in so that whoever runs the rules decides
// what a round start sees.
using CurrentTime = std::function<TimeOfDay()>;

// The chances still left in the round, worked out in 32 bits: a saved game
// may hold more tries than chances, such as 32767 chances and -32768 tries,
// whose difference does not fit the 16 bits of either count.
std::int32_t ChancesLeft(const GameState& game);

// The level table: level 1, 2 or 3 gives 10, 8 or 5 chances.
inline constexpr int kLevelCount = 3;
std::int16_t ChancesForLevel(int level);

// Sets the chances of a level from 1 to 3; any other level changes nothing.
void SetLevel(GameState& game, int level);

// YES: a new game at the same level. Returns what StartRound returned.
bool NewGame(GameState& game, double& entry, const CurrentTime& clock);

// "Change LEVEL": resets the counts and the score but starts no round.
void BeginLevelChange(GameState& game, double& entry);

} // namespace kivra
