// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that a score or upper bound read from a saved game is shown exactly as
// read while the rules compute with the number it reads as.

#include "game/GameState.h"

#include <gtest/gtest.h>

namespace kivra {
namespace {

// When readsAsNumber is false, two results are possible: the empty text is kept and counts as 0,
// while other texts give no value at all. The value field is compared only when readsAsNumber is
// true.
struct TextCase {
    const char* text;
    bool readsAsNumber;
    double value;
};

// Control bytes as escapes, so a failing case shows which blank it held.
void PrintTo(const TextCase& c, std::ostream* os) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    *os << '"';
    for (const char* p = c.text; *p != '\0'; ++p) {
        // Plain char may be signed, and a byte above 0x7F would then be negative and pass for a
        // control byte. A tab, 0x09, is printed as \x09.
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x20) {
            *os << "\\x" << kHex[byte >> 4] << kHex[byte & 0x0F];
        } else {
            *os << *p;
        }
    }
    *os << '"';
}

class TextReading : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextReading, ReadsOnlyPlainDecimalNumbers) {
    const TextCase& c = GetParam();
    const auto read = NumberFromText(c.text);
    if (c.readsAsNumber) {
        ASSERT_TRUE(read.has_value());
        EXPECT_DOUBLE_EQ(read->value, c.value);
        // The text must survive as well as the number: "057" reads as 57 but is still shown with
        // its leading zero.
        EXPECT_EQ(TextForm(*read), c.text) << "a text is shown exactly as read";
    } else if (std::string_view(c.text).empty()) {
        ASSERT_TRUE(read.has_value()) << "the empty text is kept";
        EXPECT_EQ(read->value, 0);
        EXPECT_EQ(TextForm(*read), "");
    } else {
        EXPECT_FALSE(read.has_value());
    }
}

// Spaces and tabs around a number are skipped, but vertical tabs and form feeds are not. A point
// may end a number but not begin it. The C library's strtod would accept "1e3", ".5", "0x10" and
// "\v9", so it could not replace this reading unguarded.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextReading,
    ::testing::Values(TextCase{"40", true, 40}, TextCase{"057", true, 57}, TextCase{"  100 ", true, 100},
                      TextCase{"-3", true, -3}, TextCase{"+7", true, 7}, TextCase{"40.5", true, 40.5},
                      TextCase{"12.", true, 12}, TextCase{"\t9\t", true, 9}, TextCase{"", false, 0},
                      TextCase{"   ", false, 0}, TextCase{"abc", false, 0}, TextCase{"1e3", false, 0},
                      TextCase{".5", false, 0}, TextCase{"4 0", false, 0}, TextCase{"--4", false, 0},
                      TextCase{"0x10", false, 0}, TextCase{"40,5", false, 0}, TextCase{"\v9", false, 0},
                      TextCase{"\f9", false, 0}));

// Ordinary formatting could show negative zero as "-0" and 1e20 with an exponent. 1e20 is also
// beyond a 64-bit integer, so converting through one would fail.
TEST(NumberOrText, NumbersAreShownInPlainDecimalForm) {
    EXPECT_EQ(TextForm(Number(0)), "0");
    EXPECT_EQ(TextForm(Number(-0.0)), "0");
    EXPECT_EQ(TextForm(Number(100)), "100");
    EXPECT_EQ(TextForm(Number(-32768)), "-32768");
    EXPECT_EQ(TextForm(Number(60.5)), "60.5");
    EXPECT_EQ(TextForm(Number(1e20)), "100000000000000000000");
    EXPECT_EQ(TextForm(Number(-1e20)), "-100000000000000000000");
}

// A double ends near 1.8e308: 400 nines exceed it, while 300 nines stay just under 1e300.
TEST(NumberOrText, AHugeTextThatOverflowsIsNotANumber) {
    EXPECT_FALSE(NumberFromText(std::string(400, '9')).has_value());
    EXPECT_TRUE(NumberFromText(std::string(300, '9')).has_value());
}

} // namespace
} // namespace kivra
