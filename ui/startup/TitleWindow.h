// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the two title windows share: no frame, no task-bar entry, no input,
// placed past the window manager so they can stand partly off the screen,
// a Left kept in exact twips while the real window sits at the nearest
// pixel, and a title shown from the start above a credit shown only in the
// finale.

#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

namespace kivra {

inline constexpr float kTitleTop = 3450;
inline constexpr float kTitleWidth = 2700;
inline constexpr float kTitleHeight = 1470;

// Where the two windows start on a screen W twips wide: as far from its
// middle as on the 12000-twip screen the layout was drawn for (-2580 and
// 11850 there), so that on any width they meet at the middle after the same
// 118 ticks instead of wherever a fixed start happens to stop them.
struct TitleStart {
    float leftWindow;  // the Left of "KIV"
    float rightWindow; // the Left of "RA"
};
TitleStart TitleStartLefts(float screenWidthTwips);

// What differs between the two windows' labels; the look is shared.
struct TitleLabels {
    QString title; // shown from the start
    QRect titlePlace;
    QString credit; // half of the credit line, shown in the finale
    QRect creditPlace;
    Qt::Alignment creditAlignment = Qt::AlignLeft;
};

class TitleWindow : public QWidget {
    Q_OBJECT
public:
    // Left in twips, kept exactly as last set.
    float Left() const { return left_; }
    void SetLeft(float twips);
    float Width() const;

    QLabel* TitleLabel() const { return titleLabel_; }
    QLabel* CreditLabel() const { return creditLabel_; }

protected:
    // `name` is the window's object name.
    TitleWindow(const char* name, float left, const TitleLabels& labels);

private:
    float left_;
    QLabel* titleLabel_;
    QLabel* creditLabel_;
};

} // namespace kivra
