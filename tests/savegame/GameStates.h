// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Game states and readable failure output shared by the saved-game tests.

#include "game/GameState.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace kivra {

// Readable failure output: the variables by name, texts in quotes.
inline void PrintTo(const NumberOrText& v, std::ostream* os) {
    *os << v.value;
    if (v.text) {
        *os << " (text \"" << *v.text << "\")";
    }
}

inline void PrintTo(const GameState& g, std::ostream* os) {
    *os << "{rounds " << g.rounds << ", tries " << g.tries << ", score ";
    PrintTo(g.score, os);
    *os << ", lowBound " << g.lowBound << ", highBound ";
    PrintTo(g.highBound, os);
    *os << ", target " << g.target << ", chances " << g.chances << ", lastTry " << g.lastTry << "}";
}

} // namespace kivra

namespace kivra::test {

// A score or upper bound as a saved game leaves it: the line's bytes, and the
// number they read as.
inline NumberOrText Text(const std::string& text, double value) {
    return NumberOrText{value, text};
}

// The seven saved variables, in the file's order.
struct Saved {
    std::int16_t rounds;
    std::int16_t tries;
    NumberOrText score;
    std::int16_t lowBound;
    NumberOrText highBound;
    std::int16_t target;
    std::int16_t chances;
};

// A game that differs from every file used in the tests in every variable,
// `lastTry` included, so that any variable a read touches or skips shows.
inline GameState Before() {
    GameState game;
    game.chances = 10;
    game.tries = 9;
    game.rounds = 1;
    game.score = Number(20);
    game.lowBound = 44;
    game.highBound = Number(66);
    game.target = 55;
    game.lastTry = 77;
    return game;
}

// `base` with the seven saved variables replaced: what a read should leave.
inline GameState With(GameState base, const Saved& s) {
    base.rounds = s.rounds;
    base.tries = s.tries;
    base.score = s.score;
    base.lowBound = s.lowBound;
    base.highBound = s.highBound;
    base.target = s.target;
    base.chances = s.chances;
    return base;
}

// The two saved games the tests use as their usual files, each worked out
// line by line. The first, 25 bytes, is a game halfway through: level 2 (8
// chances), third round, two rounds won for 40 points, three attempts used
// that closed the range to 12..57 round the hidden 35. No two of its values
// are alike, so a line read into the wrong variable shows.
inline constexpr char kWorkedExample[] = "2\r\n3\r\n40\r\n12\r\n57\r\n35\r\n8\r\n";
// The second, 24 bytes: a game just begun at level 3 (5 chances), first
// round, no attempt yet, the full range 0..100 round the hidden 23.
inline constexpr char kSecondExample[] = "0\r\n0\r\n0\r\n0\r\n100\r\n23\r\n5\r\n";

inline GameState WorkedExampleRead() {
    return With(Before(), {2, 3, Text("40", 40), 12, Text("57", 57), 35, 8});
}

} // namespace kivra::test
