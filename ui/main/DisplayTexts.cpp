// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/DisplayTexts.h"

namespace kivra {

QString PlayRangeText(const GameState& game) {
    return QStringLiteral("FROM  ") + QString::number(game.lowBound) + QStringLiteral("  TO  ") +
           QString::fromStdString(TextForm(game.highBound));
}

QString OpenedRangeText(const GameState& game) {
    return QStringLiteral("FROM ") + QString::number(game.lowBound) + QStringLiteral(" TO ") +
           QString::fromStdString(TextForm(game.highBound));
}

QString ChancesText(std::int32_t chances) {
    return QString::number(chances);
}

QString ScoreText(const GameState& game) {
    return QStringLiteral("YOUR SCORE IS ") + QString::fromStdString(TextForm(game.score));
}

} // namespace kivra
