// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"

#include "game/Round.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kivra {

namespace {

// Turns text into game numbers and back, and resets the game variables between games.
// NumberFromText lets NumberPart check the shape before converting, and keeps the source text
// beside the value so that TextForm can return it unchanged; values without a text go through
// DecimalText. NewGame builds on BeginLevelChange, which leaves the chances, bounds and target as
// they were.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The part of a text that holds the number: sign, digits, point, digits.
// Empty when the text does not have the shape of a decimal number.
std::string_view NumberPart(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) {
        ++begin;
    }
    std::size_t end = text.size();
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    const std::string_view core = text.substr(begin, end - begin);
    std::size_t i = 0;
    if (i < core.size() && (core[i] == '+' || core[i] == '-')) {
        ++i;
    }
    const std::size_t firstDigit = i;
    while (i < core.size() && IsDigit(core[i])) {
        ++i;
    }
    // At least one digit must precede the point, so ".5" is refused while "5." passes.
    if (i == firstDigit) {
        return {};
    }
    if (i < core.size() && core[i] == '.') {
        ++i;
        while (i < core.size() && IsDigit(core[i])) {
            ++i;
        }
    }
    // Anything left over, such as the exponent in "1e5" or the gap in "1 2", makes the whole text
    // fail.
    return i == core.size() ? core : std::string_view{};
}

} // namespace

NumberOrText Number(double value) {
    return NumberOrText{value, std::nullopt};
}

std::optional<NumberOrText> NumberFromText(std::string_view text) {
    if (text.empty()) {
        return NumberOrText{0, std::string{}};
    }
    std::string_view part = NumberPart(text);
    if (part.empty()) {
        return std::nullopt;
    }
    const bool negative = part.front() == '-';
    // from_chars accepts no leading plus, so the sign comes off here and a minus is put back on
    // the result.
    if (part.front() == '+' || part.front() == '-') {
        part.remove_prefix(1);
    }
    // from_chars, unlike strtod, ignores the locale: a saved game reads the
    // same whatever decimal separator the desktop uses.
    double value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // A well-shaped text can still be too large for a double, such as 400 nines; it is refused
    // too.
    if (error != std::errc{} || end != part.data() + part.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    // The text is kept with its blanks and sign: " +7 " holds the value 7 and still shows as " +7
    // ".
    return NumberOrText{negative ? -value : value, std::string{text}};
}

std::string DecimalText(double value) {
    if (value == 0) {
        return "0"; // also for -0, which has no place on the screen
    }
    char buffer[400];
    std::to_chars_result result{};
    // The bound keeps the cast within long long: 60.0 becomes "60" here, while 60.5 and 1e20 take
    // the other branch.
    if (std::trunc(value) == value && std::fabs(value) < 1e18) {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    }
    if (result.ec != std::errc{}) {
        return "0";
    }
    return std::string(buffer, result.ptr);
}

std::string TextForm(const NumberOrText& v) {
    return v.text ? *v.text : DecimalText(v.value);
}

std::int32_t ChancesLeft(const GameState& game) {
    return std::int32_t{game.chances} - std::int32_t{game.tries};
}

std::int16_t ChancesForLevel(int level) {
    switch (level) {
    case 1:
        return 10;
    case 2:
        return 8;
    case 3:
        return 5;
    default:
        return 0;
    }
}

void SetLevel(GameState& game, int level) {
    // Without this test an unknown level would store the table's default of 0 chances.
    if (level >= 1 && level <= kLevelCount) {
        game.chances = ChancesForLevel(level);
    }
}

bool NewGame(GameState& game, double& entry, const CurrentTime& clock) {
    // The reset runs first, so StartRound begins from zero counts and a zero score.
    BeginLevelChange(game, entry);
    return StartRound(game, clock);
}

void BeginLevelChange(GameState& game, double& entry) {
    game.rounds = 0;
    game.tries = 0;
    entry = 0;
    game.score = Number(0);
}

} // namespace kivra
