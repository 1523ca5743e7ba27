// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/SavedGame.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kivra {

namespace {

constexpr int kLineCount = 7;

// Only an optional minus sign and digits: the game itself writes nothing
// else, and a blank or a plus sign in a count means the file was edited by
// hand in a way the player should hear about.
std::optional<std::int16_t> WholeNumber16(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        i = 1;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    std::int32_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        // stop before the sum can overflow; leading zeros never get here
        if (magnitude > 32768) {
            return std::nullopt;
        }
    }
    const std::int32_t value = negative ? -magnitude : magnitude;
    if (value > 32767) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

struct SplitLines {
    std::array<std::string_view, kLineCount> lines;
    std::optional<ReadError> error;
};

// A line ends at a CR, an LF or a CR LF pair; the end of the bytes ends the
// last line too. Never looks further than the seventh line's end, nor more
// than one byte past the longest line allowed.
SplitLines SplitSevenLines(std::string_view bytes) {
    SplitLines split;
    std::size_t pos = 0;
    for (int n = 1; n <= kLineCount; ++n) {
        const std::size_t stop = std::min(bytes.size(), pos + kMaxSavedGameLineLength + 1);
        std::size_t end = pos;
        while (end < stop && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        if (end - pos > kMaxSavedGameLineLength) {
            split.error = ReadError{ReadError::Kind::LineTooLong, n, {}};
            return split;
        }
        split.lines[n - 1] = bytes.substr(pos, end - pos);
        if (end == bytes.size()) {
            // bytes that end with a line end have no further, empty line
            const int found = end == pos ? n - 1 : n;
            if (found < kLineCount) {
                split.error = ReadError{ReadError::Kind::TooFewLines, found + 1, {}};
            }
            return split;
        }
        pos = end + 1;
        if (bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') {
            ++pos;
        }
    }
    return split;
}

// `score` and `highBound` keep their bytes; the value is only what the rules
// compute with, so a text that gives no value is refused here, not in play.
// The empty text reads as 0 in play, but on these lines it is refused.
std::optional<NumberOrText> TextValue(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return NumberFromText(text); // keeps the text exactly as read
}

} // namespace

std::string WriteSavedGame(const GameState& game) {
    std::string out;
    const auto line = [&out](const std::string& text) {
        out += text;
        out += "\r\n";
    };
    line(std::to_string(game.rounds));
    line(std::to_string(game.tries));
    line(TextForm(game.score));
    line(std::to_string(game.lowBound));
    line(TextForm(game.highBound));
    line(std::to_string(game.target));
    line(std::to_string(game.chances));
    return out;
}

std::optional<ReadError> ReadSavedGame(std::string_view bytes, GameState& game) {
    const SplitLines split = SplitSevenLines(bytes);
    if (split.error) {
        return split.error;
    }
    const auto& lines = split.lines;

    // Faults are reported in line order, so the player fixes the file top down.
    std::array<std::int16_t, kLineCount + 1> whole{};
    NumberOrText score;
    NumberOrText highBound;
    for (int n = 1; n <= kLineCount; ++n) {
        const std::string_view text = lines[n - 1];
        if (n == 3) {
            if (text.empty()) {
                score = NumberOrText{0, std::string{}};
                continue;
            }
            const std::optional<NumberOrText> read = TextValue(text);
            if (!read) {
                return ReadError{ReadError::Kind::NotAScore, n, std::string(text)};
            }
            score = *read;
        } else if (n == 5) {
            const std::optional<NumberOrText> read = text.empty() ? std::nullopt : TextValue(text);
            if (!read) {
                return ReadError{ReadError::Kind::NotAnUpperEnd, n, std::string(text)};
            }
            highBound = *read;
        } else {
            const std::optional<std::int16_t> value = WholeNumber16(text);
            if (!value) {
                return ReadError{ReadError::Kind::NotACount, n, std::string(text)};
            }
            whole[n] = *value;
        }
    }

    game.rounds = whole[1];
    game.tries = whole[2];
    game.score = std::move(score);
    game.lowBound = whole[4];
    game.highBound = std::move(highBound);
    game.target = whole[6];
    game.chances = whole[7];
    return std::nullopt;
}

} // namespace kivra
