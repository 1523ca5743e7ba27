// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Fonts.h"

#include <QFont>
#include <QString>

#include <array>

namespace kivra::platform {
namespace {

// Each face is picked for the look of the face it replaces: a sketched title,
// a brush script, a Victorian serif, a comic hand, a rounded display face, a
// small sans and a felt-tip marker. The balloon's hand must keep its lines
// apart, since its text wraps over several lines in a small box.
constexpr std::array kSubstitutions{
    FontSubstitution{"Times New Roman", "Liberation Serif", "fonts-liberation"},
    FontSubstitution{"Smudger LET", "Cabin Sketch", "fonts-cabinsketch"},
    FontSubstitution{"Flat Brush", "Kaushan Script", "fonts-kaushanscript"},
    FontSubstitution{"Victorian LET", "Old Standard TT", "fonts-oldstandard"},
    FontSubstitution{"Westwood LET", "Humor Sans", "fonts-humor-sans"},
    FontSubstitution{"Short Hand", "Comic Neue", "fonts-comic-neue"},
    FontSubstitution{"Pump Demi Bold LET", "Comfortaa", "fonts-comfortaa"},
    FontSubstitution{"Small Fonts", "DejaVu Sans", "fonts-dejavu-core"},
    FontSubstitution{"Highlight LET", "Kristi", "fonts-kristi"},
};

} // namespace

std::span<const FontSubstitution> FontSubstitutions() {
    return kSubstitutions;
}

void InstallFontSubstitutions() {
    for (const FontSubstitution& s : kSubstitutions)
        QFont::insertSubstitution(QString::fromLatin1(s.name), QString::fromLatin1(s.face));
}

} // namespace kivra::platform
