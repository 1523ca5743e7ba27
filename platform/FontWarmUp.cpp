// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FontWarmUp.h"

#include <QFontMetricsF>
#include <QLocale>

#include <utility>

namespace kivra::platform {

QString WarmUpSample() {
    // The default locale is the language the game speaks. Digits and Latin
    // letters are looked up as one group.
    return QLocale().nativeLanguageName() + QStringLiteral(" 0123456789");
}

void WarmFont(const QFont& font) {
    (void)QFontMetricsF(font).horizontalAdvance(WarmUpSample());
}

FontWarmUp::FontWarmUp(std::vector<QFont> fonts, std::chrono::milliseconds wait,
                       std::chrono::milliseconds step)
    : fonts_(std::move(fonts)) {
    QObject::connect(&timer_, &QTimer::timeout, [this, step] {
        WarmFont(fonts_[next_++]);
        if (Done())
            timer_.stop();
        else
            timer_.start(step);
    });
    if (!Done())
        timer_.start(wait);
}

} // namespace kivra::platform
