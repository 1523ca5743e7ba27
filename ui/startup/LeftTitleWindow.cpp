// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/LeftTitleWindow.h"

#include "ui/Twips.h"
#include "ui/startup/RightTitleWindow.h"

#include <QLabel>

namespace kivra {

namespace {

constexpr float kStep = 50;

} // namespace

LeftTitleWindow::LeftTitleWindow(platform::Services& services, RightTitleWindow& rightWindow,
                                 std::function<void()> openLevelWindow)
    : TitleWindow(services, "KIV", &TitleStart::leftWindow,
                  {.title = QStringLiteral("KIV"),
                   .titlePlace = Twips(720, 120, 2175, 975),
                   .credit = QStringLiteral("BY T "),
                   .creditPlace = Twips(1800, 1080, 1095, 375),
                   .creditAlignment = Qt::AlignHCenter}),
      services_(services), rightWindow_(&rightWindow), openLevelWindow_(std::move(openLevelWindow)) {
    animationTimer_.setObjectName(QStringLiteral("Timer1"));
    animationTimer_.setTimerType(Qt::PreciseTimer);
    connect(&animationTimer_, &QTimer::timeout, this, &LeftTitleWindow::AnimationTick);
}

void LeftTitleWindow::SetTimerInterval(int milliseconds) {
    timerInterval_ = milliseconds;
    UpdateTimer();
}

void LeftTitleWindow::SetTimerEnabled(bool enabled) {
    timerEnabled_ = enabled;
    UpdateTimer();
}

void LeftTitleWindow::UpdateTimer() {
    if (timerEnabled_ && timerInterval_ > 0)
        animationTimer_.start(timerInterval_);
    else
        animationTimer_.stop();
}

void LeftTitleWindow::AnimationTick() {
    SetLeft(Left() + kStep);
    rightWindow_->SetLeft(rightWindow_->Left() - kStep);

    // The animation keeps no position or size of its own: each stop test
    // compares the places the windows hold at this step with the primary
    // monitor's middle, which ScreenMiddle asks the desktop for afresh, once
    // for each test. The sums stay in float, the type the windows hold their
    // places in, so a test compares the very place a window has, rounding
    // included, and never a more precise one that no window reaches. Should
    // another monitor become the primary meanwhile, the windows stay where
    // they stand and stop as soon as they have passed its middle.
    const float rightLimit = ScreenMiddle() - kStep;
    const bool rightStop = rightLimit >= rightWindow_->Left();

    const float leftLimit = ScreenMiddle() - Width();
    const bool leftStop = leftLimit <= Left();

    if (rightStop || leftStop)
        Finale();
}

float LeftTitleWindow::ScreenMiddle() {
    const QRect screen = services_.PrimaryScreen();
    return PixelsToTwips(screen.left()) + PixelsToTwips(screen.width()) / 2.0f;
}

void LeftTitleWindow::Finale() {
    SetTimerEnabled(false);
    CreditLabel()->show();
    rightWindow_->CreditLabel()->show();
    // The sound blocks the event loop, so the credit line must be painted
    // now or it would never be seen.
    services_.RepaintNow(this);
    services_.RepaintNow(rightWindow_);
    services_.PlaySound(platform::AssetPath(services_, QStringLiteral("begin.wav")));
    // The level window comes first, so that there is no moment without a
    // window on the screen.
    openLevelWindow_();
    // Taken before closing: nothing of this window is used after its close.
    RightTitleWindow* right = rightWindow_;
    close();
    right->close();
}

} // namespace kivra
