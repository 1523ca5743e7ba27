// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the two title windows share: no frame, no task-bar entry, no input,
// placed past the window manager so they can stand partly off the screen,
// a Left kept in exact twips while the real window sits at the nearest
// pixel, and a title shown from the start above a credit shown only in the
// finale.

#include "platform/Services.h"

#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

namespace kivra {

inline constexpr float kTitleTop = 3450;
inline constexpr float kTitleWidth = 2700;
inline constexpr float kTitleHeight = 1470;

// Where the two windows start on a screen W twips wide, counted from its left
// edge: 8580 twips left of its middle and 5850 right of it, which is -2580
// and 11850 on the 12000-twip (800-pixel) screen the windows are placed for,
// where each shows a sliver at an edge. Measured from the middle, they meet
// after the same 118 ticks on any width, instead of wherever a fixed start
// happens to stop them.
struct TitleStart {
    float leftWindow;  // the Left of "KIV"
    float rightWindow; // the Left of "RA"
};
TitleStart TitleStartLefts(float screenWidthTwips);

// A place in pixels on the desktop, in twips.
inline float PixelsToTwips(int pixels) {
    return float(pixels) * float(platform::kTwipsPerPixel);
}

// What differs between the two windows' labels; the look is shared.
struct TitleLabels {
    QString title; // shown from the start
    QRect titlePlace;
    QString credit; // half of the credit line, shown in the finale
    QRect creditPlace;
    Qt::Alignment creditAlignment = Qt::AlignLeft;
};

// Both windows stand on the primary monitor as the desktop reports it when
// they are made: their Left counts from the desktop's left edge, so that a
// window stays where it stands whatever becomes of the monitors, and their
// Top from the primary's top edge as it was when they were made.
class TitleWindow : public QWidget {
    Q_OBJECT
public:
    // Left in twips from the desktop's left edge, kept exactly as last set.
    float Left() const { return left_; }
    void SetLeft(float twips);
    float Width() const;

    QLabel* TitleLabel() const { return titleLabel_; }
    QLabel* CreditLabel() const { return creditLabel_; }

protected:
    // `name` is the window's object name; `start` picks the window's own
    // start from the two that TitleStartLefts gives for the primary monitor.
    TitleWindow(platform::Services& services, const char* name, float TitleStart::*start,
                const TitleLabels& labels);

private:
    float left_;
    float top_; // twips from the desktop's top edge
    QLabel* titleLabel_;
    QLabel* creditLabel_;
};

} // namespace kivra
