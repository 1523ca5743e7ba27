// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The layout is written in twips and 0xBBGGRR colours; these turn them into
// what Qt takes. Qt's own high-DPI scaling makes a logical pixel 1/96 inch, so
// 15 twips to a logical pixel keeps a twip at 1/1440 inch on any screen.

#include <QColor>
#include <QRect>

namespace kivra::platform {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero, so that a place above
// or left of a window's edge mirrors one below or right of it.
constexpr int twips(int t) {
    return t >= 0 ? (t + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-t + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// Left, top, width and height each rounded on its own, so that a control has
// the size its table gives whatever its place.
constexpr QRect twips(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

inline QColor colorFromBgr(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace kivra::platform
