// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the main window and the level window stand, and where the main
// window's controls that the benchmark clicks or watches stand in it, in
// twips, with the rounding to pixels that every place in the windows goes
// through. Plain C++ with no Qt: the benchmark's watcher, an X11 program,
// reads this same table to tell the windows apart by their sizes and to find
// the controls, so it follows the windows wherever they are moved.

#include "platform/TwipsPerPixel.h"

namespace kivra {

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

// Rounds to the nearest pixel, halves away from zero, so that a place above
// or left of a window's edge mirrors one below or right of it.
constexpr int PixelsFromTwips(int t) {
    constexpr int perPixel = platform::kTwipsPerPixel;
    return t >= 0 ? (t + perPixel / 2) / perPixel : -((-t + perPixel / 2) / perPixel);
}

// The windows, counted from the primary monitor's top-left corner.
inline constexpr TwipRect kMainWindowPlace{0, 0, 12000, 8775};
inline constexpr TwipRect kLevelWindowPlace{3045, 900, 4920, 3900};

// Controls of the main window, counted from its top-left corner.
inline constexpr TwipRect kSubmitPlace{5640, 6840, 3495, 1455};   // the picture button
inline constexpr TwipRect kHostSaysPlace{2280, 3720, 1815, 1695}; // the text in the balloon
inline constexpr TwipRect kYesPlace{2280, 5640, 615, 495};        // the end-of-game prompt's YES
inline constexpr TwipRect kDeletePlace{4680, 5880, 2655, 615};    // the keypad's DEL, under its digits
// The keypad's digits, by digit: three columns of 1575 twips, and 0 wider
// under the last two.
inline constexpr TwipRect kDigitPlaces[10] = {
    {7560, 5880, 2535, 615}, // 0
    {4680, 3060, 1575, 615}, // 1
    {6600, 3060, 1575, 615}, // 2
    {8520, 3060, 1575, 615}, // 3
    {4680, 3960, 1575, 615}, // 4
    {6600, 3960, 1575, 615}, // 5
    {8520, 3960, 1575, 615}, // 6
    {4680, 4920, 1575, 615}, // 7
    {6600, 4920, 1575, 615}, // 8
    {8520, 4920, 1575, 615}, // 9
};

} // namespace kivra
