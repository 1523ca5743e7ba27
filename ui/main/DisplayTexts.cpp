// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/DisplayTexts.h"

#include "game/Entry.h"
#include "ui/Counted.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kivra {

namespace {

QString Low(const GameState& game) {
    return QString::number(game.lowBound);
}

// The upper end and the score are written as read from a saved game.
QString High(const GameState& game) {
    return QString::fromStdString(TextForm(game.highBound));
}

} // namespace

// The numbers go in with one multi-argument arg(), so that an upper end read
// from a file as "%1" is shown as it is and never replaced in its turn.

QString StartingRangeText() {
    //: Range display at start-up, before the first round: 277 px at Victorian
    //: LET 20.25 pt bold, one line, no accented capitals (their accents are cut). The five leading blanks and
    //: the single blanks around the numbers are the display's own look; keep them.
    //~ keep-blanks leading around-numbers
    return QCoreApplication::translate("DisplayTexts", "     FROM 1 TO 100");
}

namespace {

QString PlayRange(const QString& low, const QString& high) {
    //: Range display during play: 277 px at Victorian LET 20.25 pt bold, one
    //: line, no accented capitals (their accents are cut). %1 is the lower end, %2 the upper (widest
    //: in play "FROM  99  TO  100"). Keep the TWO blanks on each side of each number.
    //~ keep-blanks around-numbers
    return QCoreApplication::translate("DisplayTexts", "FROM  %1  TO  %2").arg(low, high);
}

} // namespace

QString FullRangeText() {
    return PlayRange(QStringLiteral("0"), QStringLiteral("100"));
}

QString PlayRangeText(const GameState& game) {
    return PlayRange(Low(game), High(game));
}

QString OpenedRangeText(const GameState& game) {
    //: Range display just after a saved game was opened: 277 px at Victorian
    //: LET 20.25 pt bold, one line, no accented capitals (their accents are cut). %1 is the lower end, %2 the
    //: upper. Keep the ONE blank on each side of each number: it differs from play on purpose.
    //~ keep-blanks around-numbers
    return QCoreApplication::translate("DisplayTexts", "FROM %1 TO %2").arg(Low(game), High(game));
}

QString ChancesText(std::int32_t chances) {
    return QString::number(chances);
}

QString EntryDisplayText(double entry) {
    return QString::fromStdString(EntryText(entry));
}

QString QuestionText() {
    //: The host's question in the speech balloon at the end of a game: 117x109
    //: px, three lines at most, Short Hand 20.25 pt bold italic (13 pt after a
    //: fifth round's end), wraps at blanks. Keep the leading blank.
    //~ keep-blanks leading
    return QCoreApplication::translate("DisplayTexts", " DO YOU WANT TO DEAL AGAIN?");
}

QString ScoreText(const GameState& game) {
    //: The final score in the entry display: 277 px at Flat Brush 15 pt bold
    //: (36 pt when the game ended at a round start), one line. %1 is the score,
    //: up to 100, or a text read from a saved game.
    return QCoreApplication::translate("DisplayTexts", "YOUR SCORE IS %1")
        .arg(QString::fromStdString(TextForm(game.score)));
}

QString InvalidNumberText() {
    //: The host's answer in the speech balloon to a number outside the range:
    //: 121 px wide, three lines at most, Short Hand 20.25 pt bold italic, wraps at blanks.
    return QCoreApplication::translate("DisplayTexts", "Invalid Number");
}

QString TryAgainText() {
    //: The host's answer in the speech balloon to a miss: 121 px wide, three
    //: lines at most, Short Hand 20.25 pt bold italic, wraps at blanks.
    return QCoreApplication::translate("DisplayTexts", "Try Again");
}

QString RightText() {
    //: The host's answer in the speech balloon to a hit: 121 px wide, three
    //: lines at most, Short Hand 20.25 pt bold italic, wraps at blanks.
    return QCoreApplication::translate("DisplayTexts", "You're Right");
}

QString LoseText() {
    //: The host's answer in the speech balloon when a round's chances are used
    //: up: 121 px wide, three lines at most, Short Hand 20.25 pt bold italic,
    //: wraps at blanks. A word wider than 121 px is cut off.
    return QCoreApplication::translate("DisplayTexts", "You Lose This Game!!");
}

QString MissSpeech(const GameState& game) {
    //: Spoken by the screen reader after a miss. %1 and %2 are the ends of the
    //: range (included), %n the chances left. Begins with the balloon's answer.
    //~ begins-with Try Again
    return Counted("DisplayTexts",
                   QT_TRANSLATE_N_NOOP("DisplayTexts", "Try Again. From %1 to %2. %n chances left."),
                   ChancesLeft(game))
        .arg(Low(game), High(game));
}

QString OutOfRangeSpeech(const GameState& game) {
    //: Spoken by the screen reader after a number outside the range. %1 and %2
    //: are the ends of the range (included). Begins with the balloon's answer.
    //~ begins-with Invalid Number
    return QCoreApplication::translate("DisplayTexts", "Invalid Number. The number must be from %1 to %2.")
        .arg(Low(game), High(game));
}

QString NextRoundSpeech(RoundEnd end, const GameState& game) {
    const std::int32_t chances = ChancesLeft(game);
    if (end == RoundEnd::Won) {
        //: Spoken by the screen reader when a round was won and the next begins;
        //: %n is the new round's chances. Begins with the balloon's answer.
        //~ begins-with You Lose This Game!!
        //~ begins-with You're Right
        return Counted("DisplayTexts",
                       QT_TRANSLATE_N_NOOP("DisplayTexts", "You're Right. New round. %n chances left."),
                       chances);
    }
    //: Spoken by the screen reader when a round was lost and the next begins;
    //: %n is the new round's chances. Begins with the balloon's answer.
    return Counted("DisplayTexts",
                   QT_TRANSLATE_N_NOOP("DisplayTexts", "You Lose This Game!! New round. %n chances left."),
                   chances);
}

QString NewGameSpeech(const GameState& game) {
    //: Spoken by the screen reader after YES; %n is the first round's chances.
    return Counted("DisplayTexts", QT_TRANSLATE_N_NOOP("DisplayTexts", "New game. %n chances left."),
                   ChancesLeft(game));
}

QString PromptSpeech(const GameState& game) {
    // A score line left empty in a saved game shows nothing after "YOUR
    // SCORE IS "; a lone full stop would be read as nothing at all.
    const QString score = QString::fromStdString(TextForm(game.score));
    if (score.isEmpty()) {
        //: Spoken by the screen reader at the end of a game whose score, read from
        //: an edited saved game, is empty. Begins with the balloon's question.
        //~ begins-with  DO YOU WANT TO DEAL AGAIN?
        return QCoreApplication::translate("DisplayTexts",
                                           "DO YOU WANT TO DEAL AGAIN? Your score is blank. Yes or No.");
    }
    //: Spoken by the screen reader at the end of a game; %1 is the score. Begins
    //: with the balloon's question and ends with the two buttons' captions.
    //~ begins-with  DO YOU WANT TO DEAL AGAIN?
    return QCoreApplication::translate("DisplayTexts",
                                       "DO YOU WANT TO DEAL AGAIN? Your score is %1. Yes or No.")
        .arg(score);
}

QString EntrySpeech(double entry) {
    return EntryDisplayText(entry);
}

QString ClearedSpeech() {
    //: Spoken by the screen reader when DEL has emptied the entry display.
    return QCoreApplication::translate("DisplayTexts", "cleared");
}

QString GameOpenedSpeech(const GameState& game) {
    //: Spoken by the screen reader after a saved game was opened. %1 and %2 are
    //: the ends of the range (included), %n the chances left.
    return Counted("DisplayTexts",
                   QT_TRANSLATE_N_NOOP("DisplayTexts", "Game opened. From %1 to %2. %n chances left."),
                   ChancesLeft(game))
        .arg(Low(game), High(game));
}

QString GameSavedSpeech(const QString& path) {
    //: Spoken by the screen reader after a game was saved; %1 is the file's
    //: name as the player typed it, without its folder.
    return QCoreApplication::translate("DisplayTexts", "Game saved to %1").arg(QFileInfo(path).fileName());
}

} // namespace kivra
