// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/SavedGame.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kivra {

namespace {

constexpr int kLineCount = 7;

// Enough of a faulty line for the player to find it in an editor, short
// enough that the message still fits a message box.
constexpr std::size_t kShownBytes = 40;

constexpr std::string_view kWholeNumber = "a whole number from -32768 to 32767";
constexpr std::string_view kScoreNumber = "a number such as 40, or empty";
constexpr std::string_view kBoundNumber = "a number such as 100";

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

ReadError LineFault(int line, std::string_view text, std::string_view expected) {
    std::string message = "Line " + std::to_string(line);
    if (text.empty()) {
        message += " is empty";
    } else {
        message += " holds " + QuotedForMessage(text, kShownBytes);
    }
    message += ", but it must be ";
    message += expected;
    message += ".";
    return ReadError{line, message};
}

ReadError TooFewLines(int linesFound) {
    std::string message;
    if (linesFound == 0) {
        message = "The file is empty";
    } else {
        message = "The file has only " + std::to_string(linesFound) + (linesFound == 1 ? " line" : " lines");
    }
    message += ", but a saved KIVRA game has 7 lines.";
    return ReadError{linesFound + 1, message};
}

ReadError LineTooLong(int line) {
    return ReadError{line, "The file does not look like a saved KIVRA game: line " + std::to_string(line) +
                               " is longer than " + std::to_string(kMaxSavedGameLineLength) + " characters."};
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
            split.error = LineTooLong(n);
            return split;
        }
        split.lines[n - 1] = bytes.substr(pos, end - pos);
        if (end == bytes.size()) {
            // bytes that end with a line end have no further, empty line
            const int found = end == pos ? n - 1 : n;
            if (found < kLineCount) {
                split.error = TooFewLines(found);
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
                return LineFault(n, text, kScoreNumber);
            }
            score = *read;
        } else if (n == 5) {
            const std::optional<NumberOrText> read = text.empty() ? std::nullopt : TextValue(text);
            if (!read) {
                return LineFault(n, text, kBoundNumber);
            }
            highBound = *read;
        } else {
            const std::optional<std::int16_t> value = WholeNumber16(text);
            if (!value) {
                return LineFault(n, text, kWholeNumber);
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

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0
// when its first byte does not begin one: overlong forms, surrogates and
// values past U+10FFFF are not text either.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Characters that would break the one line a name or value is shown on:
// the C1 controls and the Unicode line and paragraph separators.
bool BreaksTheLine(std::string_view sequence) {
    const auto byte = [&sequence](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
    if (sequence.size() == 2) {
        return byte(0) == 0xC2 && byte(1) <= 0x9F;
    }
    return sequence.size() == 3 && byte(0) == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9);
}

void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

} // namespace

std::string QuotedForMessage(std::string_view text, std::size_t maxBytes) {
    const std::size_t shown = maxBytes == 0 ? text.size() : std::min(text.size(), maxBytes);
    std::string out = "\"";
    std::size_t i = 0;
    while (i < shown) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? Utf8SequenceLength(text.substr(i)) : 0;
                   length > 0 && i + length <= shown) {
            // The file names and the texts the player wrote, as the file
            // dialog shows them; controls are escaped byte by byte, so that
            // nothing hides or breaks the line of the message.
            const std::string_view sequence = text.substr(i, length);
            if (BreaksTheLine(sequence)) {
                for (const char b : sequence) {
                    AppendEscaped(out, static_cast<unsigned char>(b));
                }
            } else {
                out += sequence;
            }
            i += length;
        } else if (length > 0) {
            break; // a character cut in two by the limit is left out whole
        } else {
            AppendEscaped(out, c);
            ++i;
        }
    }
    if (i < text.size()) {
        out += "...";
    }
    out += "\"";
    return out;
}

} // namespace kivra
