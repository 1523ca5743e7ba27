#pragma once

// The left title window: "KIV" sliding in from the left towards the middle
// of the screen, with the first half of the credit line. Its timer drives the whole title
// animation and, when the two windows meet, the finale.

#include "platform/Services.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

namespace kivra {

class RA;

class KIV : public QWidget {
    Q_OBJECT
public:
    // openLevelWindow runs in the finale, before both title windows close.
    KIV(platform::Services& services, RA& ra, std::function<void()> openLevelWindow);

    // Left in twips, kept exactly as last set.
    float Left() const { return left; }
    void SetLeft(float twips);
    float Width() const;

    // Timer1 ticks only while enabled with an interval above 0; a QTimer
    // started with 0 would fire without pause, so it runs only then.
    int Timer1Interval() const { return timer1Interval; }
    bool Timer1Enabled() const { return timer1Enabled; }
    void SetTimer1Interval(int milliseconds);
    void SetTimer1Enabled(bool enabled);

    // One step of the animation; runs on each expiry of Timer1.
    void Timer1Tick();

    QLabel* Label1;
    QLabel* Label2; // the credit "BY T ", hidden until the finale
    QTimer Timer1;

private:
    void UpdateTimer1();
    void Finale();

    platform::Services& services;
    QPointer<RA> ra;
    std::function<void()> openLevelWindow;
    float left;
    int timer1Interval = 0;
    bool timer1Enabled = true;
};

} // namespace kivra
