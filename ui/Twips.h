// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The windows' rows give places and sizes in twips, 1/1440 inch (15 to a
// pixel on a 96-dpi screen), and colours as 0xBBGGRR values; these turn them
// into what Qt takes.

#include "platform/Services.h"

#include <QColor>
#include <QRect>

namespace kivra {

// Rounds to the nearest pixel, halves away from zero, so that a place above
// or left of a window's edge mirrors one below or right of it.
constexpr int Twips(int t) {
    constexpr int perPixel = platform::kTwipsPerPixel;
    return t >= 0 ? (t + perPixel / 2) / perPixel : -((-t + perPixel / 2) / perPixel);
}

// Left, top, width and height each rounded on its own, so that a control has
// the size its table gives whatever its place.
constexpr QRect Twips(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

inline QColor ColorFromBgr(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace kivra
