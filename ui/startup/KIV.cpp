#include "ui/startup/KIV.h"

#include "platform/Twips.h"
#include "ui/Labels.h"
#include "ui/startup/RA.h"
#include "ui/startup/TitleWindow.h"

#include <QLabel>

namespace kivra {

using platform::twips;

namespace {

constexpr float kStep = 50;

} // namespace

KIV::KIV(platform::Services& services, RA& ra, std::function<void()> openLevelWindow)
    : services(services), ra(&ra), openLevelWindow(std::move(openLevelWindow)),
      left(TitleStartLefts(services.ScreenWidthTwips()).kivLeft) {
    setObjectName(QStringLiteral("KIV"));
    SetUpTitleWindow(*this, left);
    Label1 = MakeLabel(this, {.name = "Label1",
                              .caption = QStringLiteral("KIV"),
                              .place = twips(720, 120, 2175, 975),
                              .textBgr = 0x80FFFF,
                              .backBgr = 0x800000,
                              .family = "Highlight LET",
                              .points = 48,
                              .bold = true});
    Label2 = MakeLabel(this, {.name = "Label2",
                              .caption = QStringLiteral("BY T "),
                              .place = twips(1800, 1080, 1095, 375),
                              .textBgr = 0x80FFFF,
                              .backBgr = std::nullopt,
                              .family = "Times New Roman",
                              .points = 15.75,
                              .bold = true,
                              .alignment = Qt::AlignHCenter,
                              .shown = false});
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &KIV::Timer1Tick);
}

void KIV::SetLeft(float twips) {
    left = twips;
    PlaceTitleWindow(*this, left);
}

float KIV::Width() const {
    return kTitleWidth;
}

void KIV::SetTimer1Interval(int milliseconds) {
    timer1Interval = milliseconds;
    UpdateTimer1();
}

void KIV::SetTimer1Enabled(bool enabled) {
    timer1Enabled = enabled;
    UpdateTimer1();
}

void KIV::UpdateTimer1() {
    if (timer1Enabled && timer1Interval > 0)
        Timer1.start(timer1Interval);
    else
        Timer1.stop();
}

void KIV::Timer1Tick() {
    SetLeft(Left() + kStep);
    ra->SetLeft(ra->Left() - kStep);

    // Single precision on the positions as the windows report them, so any
    // rounding of a position carries into the stop tests.
    const float w = services.ScreenWidthTwips();
    const float rightLimit = w / 2.0f - kStep;
    const bool rightStop = rightLimit >= ra->Left();

    const float w2 = services.ScreenWidthTwips();
    const float leftLimit = w2 / 2.0f - Width();
    const bool leftStop = leftLimit <= Left();

    if (rightStop || leftStop)
        Finale();
}

void KIV::Finale() {
    SetTimer1Enabled(false);
    Label2->show();
    ra->Label2->show();
    // The sound blocks the event loop, so the credit line must be painted
    // now or it would never be seen.
    services.RepaintNow(this);
    services.RepaintNow(ra);
    services.PlaySound(platform::AssetPath(services, QStringLiteral("begin.wav")));
    // The level window comes first, so that there is no moment without a
    // window on the screen.
    openLevelWindow();
    RA* right = ra;
    close();
    right->close();
}

} // namespace kivra
