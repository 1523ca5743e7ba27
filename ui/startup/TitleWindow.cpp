// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/TitleWindow.h"

#include "ui/Look.h"
#include "ui/Twips.h"

#include <QLabel>

#include <cmath>

namespace kivra {

namespace {

int NearestPixel(float t) {
    return int(std::lround(double(t) / platform::kTwipsPerPixel));
}

} // namespace

TitleStart TitleStartLefts(float screenWidthTwips) {
    const float middle = screenWidthTwips / 2.0f;
    return {middle - 6000.0f - 2580.0f, middle + 6000.0f - 150.0f};
}

TitleWindow::TitleWindow(platform::Services& services, const char* name, float TitleStart::*start,
                         const TitleLabels& labels) {
    const QRect screen = services.PrimaryScreen();
    left_ = PixelsToTwips(screen.left()) + TitleStartLefts(PixelsToTwips(screen.width())).*start;
    top_ = PixelsToTwips(screen.top()) + kTitleTop;
    setObjectName(QString::fromLatin1(name));
    // The two windows spell the Latin name KIVRA as they slide together from
    // either side, in every language: they never mirror.
    setLayoutDirection(Qt::LeftToRight);
    services.BypassWindowManager(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(NearestPixel(kTitleWidth), NearestPixel(kTitleHeight));
    FillBackground(this, kNavy);
    SetLeft(left_);
    // The two titles look alike, and so do the two halves of the credit line,
    // which must read as one line when the windows meet.
    titleLabel_ = MakeLabel(this, {.name = "Label1",
                                   .caption = labels.title,
                                   .place = labels.titlePlace,
                                   .textBgr = kLightYellow,
                                   .backBgr = kNavy,
                                   .font = kTitleFont});
    creditLabel_ = MakeLabel(this, {.name = "Label2",
                                    .caption = labels.credit,
                                    .place = labels.creditPlace,
                                    .textBgr = kLightYellow,
                                    .backBgr = std::nullopt,
                                    .font = kCommandFont,
                                    .alignment = labels.creditAlignment,
                                    .shown = false});
}

void TitleWindow::SetLeft(float twips) {
    left_ = twips;
    move(NearestPixel(left_), NearestPixel(top_));
}

float TitleWindow::Width() const {
    return kTitleWidth;
}

} // namespace kivra
