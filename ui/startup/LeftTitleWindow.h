// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The left title window "KIV": the title sliding in from the left towards the
// middle of the screen, the primary monitor, with the first half of the
// credit line. Its timer drives the whole title animation and, when the two
// windows meet, the finale.

#include "platform/Services.h"
#include "ui/startup/TitleWindow.h"

#include <QPointer>
#include <QTimer>

#include <functional>

namespace kivra {

class RightTitleWindow;

class LeftTitleWindow : public TitleWindow {
    Q_OBJECT
public:
    // openLevelWindow runs in the finale, before both title windows close.
    LeftTitleWindow(platform::Services& services, RightTitleWindow& rightWindow,
                    std::function<void()> openLevelWindow);

    // The animation timer is enabled from the start with an interval of 0,
    // which means at rest: a QTimer started with 0 would fire without pause,
    // so it runs only while enabled with an interval above 0.
    int TimerInterval() const { return timerInterval_; }
    bool TimerEnabled() const { return timerEnabled_; }
    void SetTimerInterval(int milliseconds);
    void SetTimerEnabled(bool enabled);
    const QTimer& AnimationTimer() const { return animationTimer_; }

    // One step of the animation; runs on each expiry of the timer.
    void AnimationTick();

private:
    void UpdateTimer();
    // The middle of the primary monitor as it stands now, in twips from the
    // desktop's left edge.
    float ScreenMiddle();
    void Finale();

    platform::Services& services_;
    QPointer<RightTitleWindow> rightWindow_;
    std::function<void()> openLevelWindow_;
    QTimer animationTimer_;
    int timerInterval_ = 0;
    bool timerEnabled_ = true;
};

} // namespace kivra
