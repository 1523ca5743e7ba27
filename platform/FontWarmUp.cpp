// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FontWarmUp.h"

#include "platform/Fonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>

namespace kivra::platform {

std::vector<QFont> FontsToWarm() {
    std::vector<QFont> fonts;
    // The size and the weight do not matter: the answer is kept per family
    // and style.
    for (const FontSubstitution& s : FontSubstitutions())
        for (const bool italic : {false, true})
            fonts.push_back(GameFont(s.name, 12, false, italic));
    fonts.push_back(QGuiApplication::font());
    return fonts;
}

QString WarmUpSample() {
    // The default locale is the language the game speaks. Digits and Latin
    // letters are looked up as one group.
    return QLocale().nativeLanguageName() + QStringLiteral(" 0123456789");
}

void WarmFont(const QFont& font) {
    (void)QFontMetricsF(font).horizontalAdvance(WarmUpSample());
}

FontWarmUp::FontWarmUp(std::chrono::milliseconds wait, std::chrono::milliseconds step)
    : fonts_(FontsToWarm()) {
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
