// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/DisplayTexts.h"

#include <QFileInfo>

namespace kivra {

namespace {

// A text ended as a sentence, so that the reader pauses after it; the host's
// own "You Lose This Game!!" keeps its marks and gets no full stop.
QString Sentence(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.endsWith(QLatin1Char('.')) || trimmed.endsWith(QLatin1Char('!')) ||
        trimmed.endsWith(QLatin1Char('?')))
        return trimmed;
    return trimmed + QLatin1Char('.');
}

// The range the next attempt must lie in, ends included: "12 to 57".
QString SpokenBounds(const GameState& game) {
    return QString::number(game.lowBound) + QStringLiteral(" to ") +
           QString::fromStdString(TextForm(game.highBound));
}

QString SpokenRange(const GameState& game) {
    return QStringLiteral("From ") + SpokenBounds(game) + QLatin1Char('.');
}

QString SpokenChancesLeft(std::int32_t chances) {
    return chances == 1 ? QStringLiteral("1 chance left.") : QStringLiteral("%1 chances left.").arg(chances);
}

} // namespace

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

QString MissSpeech(const GameState& game) {
    return Sentence(QString::fromLatin1(kTryAgainText)) + QLatin1Char(' ') + SpokenRange(game) +
           QLatin1Char(' ') + SpokenChancesLeft(ChancesLeft(game));
}

QString OutOfRangeSpeech(const GameState& game) {
    return Sentence(QString::fromLatin1(kInvalidNumberText)) + QStringLiteral(" The number must be from ") +
           SpokenBounds(game) + QLatin1Char('.');
}

QString NextRoundSpeech(const QString& answer, const GameState& game) {
    return Sentence(answer) + QStringLiteral(" New round. ") + SpokenChancesLeft(ChancesLeft(game));
}

QString NewGameSpeech(const GameState& game) {
    return QStringLiteral("New game. ") + SpokenChancesLeft(ChancesLeft(game));
}

QString PromptSpeech(const GameState& game) {
    // A score line left empty in a saved game shows nothing after "YOUR
    // SCORE IS "; a lone full stop would be read as nothing at all.
    const QString score = QString::fromStdString(TextForm(game.score));
    return Sentence(QString::fromLatin1(kQuestionText)) + QStringLiteral(" Your score is ") +
           (score.isEmpty() ? QStringLiteral("blank") : score) + QStringLiteral(". Yes or No.");
}

QString EntrySpeech(const QString& entryDisplayText) {
    return entryDisplayText.isEmpty() ? QStringLiteral("cleared") : entryDisplayText;
}

QString GameOpenedSpeech(const GameState& game) {
    return QStringLiteral("Game opened. ") + SpokenRange(game) + QLatin1Char(' ') +
           SpokenChancesLeft(ChancesLeft(game));
}

QString GameSavedSpeech(const QString& path) {
    return QStringLiteral("Game saved to ") + QFileInfo(path).fileName();
}

} // namespace kivra
