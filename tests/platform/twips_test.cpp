// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that twips turn into pixels, rectangles and colours as the layouts expect.

#include "ui/Twips.h"

#include <gtest/gtest.h>

namespace kivra::platform {
namespace {

// Proves that twips become the nearest pixel, with halves and negatives handled alike.
TEST(Twips, RoundToTheNearestPixel) {
    struct Case {
        int twips;
        int pixels;
    };
    const Case cases[] = {{0, 0},      {7, 0},      {8, 1},     {15, 1},    {22, 1}, {23, 2},  {12000, 800},
                          {5640, 376}, {3495, 233}, {1455, 97}, {-120, -8}, {-7, 0}, {-8, -1}, {-195, -13}};
    for (const Case& c : cases)
        EXPECT_EQ(Twips(c.twips), c.pixels) << c.twips << " twips";
}

// Proves that a control's place in twips becomes a rectangle of the matching pixels.
TEST(Twips, RectangleOfAControl) {
    static_assert(Twips(15, 30, 45, 60) == QRect(1, 2, 3, 4));
    EXPECT_EQ(Twips(5640, 6840, 3495, 1455), QRect(376, 456, 233, 97));
    EXPECT_EQ(Twips(1440, -120, 975, 5295), QRect(96, -8, 65, 353));
}

// Proves that 0xBBGGRR colours put blue in the high byte and red in the low one.
TEST(Twips, ColoursAreBlueGreenRed) {
    struct Case {
        quint32 bgr;
        QColor rgb;
    };
    const Case cases[] = {{0x00FFFF, QColor(255, 255, 0)},
                          {0xFF0000, QColor(0, 0, 255)},
                          {0x0000FF, QColor(255, 0, 0)},
                          {0x123456, QColor(0x56, 0x34, 0x12)},
                          {0x000000, QColor(0, 0, 0)}};
    for (const Case& c : cases)
        EXPECT_EQ(ColorFromBgr(c.bgr), c.rgb) << std::hex << c.bgr;
}

} // namespace
} // namespace kivra::platform
