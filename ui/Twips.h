// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The windows' rows give places and sizes in twips, 1/1440 inch (15 to a
// pixel on a 96-dpi screen), and colours as 0xBBGGRR values; these turn them
// into what Qt takes.

#include "ui/Places.h"

#include <QColor>
#include <QRect>

namespace kivra {

constexpr int Twips(int t) {
    return PixelsFromTwips(t);
}

// Left, top, width and height each rounded on its own, so that a control has
// the size its table gives whatever its place.
constexpr QRect Twips(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

constexpr QRect Twips(const TwipRect& place) {
    return Twips(place.left, place.top, place.width, place.height);
}

inline QColor ColorFromBgr(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace kivra
