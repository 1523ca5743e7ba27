// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the main window's displays and prompt, worked out from the
// game, each spelled in this one place; and beside them what a screen reader
// says about each step, since a blind player cannot see the displays change.
// Each text is whole in the player's language (the English is quoted beside
// it): a translator places the numbers, nothing is glued from pieces.

#include "game/GameState.h"

#include <QString>

#include <cstdint>

namespace kivra {

// The range display's four forms, side by side. Play writes the range with
// two blanks round each number, and the full range after a round's end or a
// new level. OPEN writes single blanks; that is deliberate, not a slip: the
// saved-game command writes its own form, and its text stays on the display
// until play next writes a range. Do not bring the two in line (SaveOpenTest.
// SavedGameComesBackWithTheSingleBlankRangeAndTheChancesLeft).
// The window starts with a fourth text of its own, before any range exists.
QString StartingRangeText();                    // "     FROM 1 TO 100"
QString FullRangeText();                        // "FROM  0  TO  100"
QString PlayRangeText(const GameState& game);   // "FROM  12  TO  57"
QString OpenedRangeText(const GameState& game); // "FROM 12 TO 57"

// The chances display: the count as a plain decimal, negative ones included.
QString ChancesText(std::int32_t chances);

// The entry display while a number is keyed in: "50".
QString EntryDisplayText(double entry);

// The end-of-game prompt: the host's question and the score in the entry display.
QString QuestionText();                   // " DO YOU WANT TO DEAL AGAIN?"
QString ScoreText(const GameState& game); // "YOUR SCORE IS 60"

// The host's answers in the balloon.
QString InvalidNumberText(); // "Invalid Number"
QString TryAgainText();      // "Try Again"
QString RightText();         // "You're Right"
QString LoseText();          // "You Lose This Game!!"

// How a round ended, for the speech at the next round's start.
enum class RoundEnd { Won, Lost };

// Spoken, once each, when the step has been drawn. Each begins with what the
// screen shows and goes on with what the step changed, because the displays
// that changed with it are not read out when they change.

// "Try Again. From 12 to 57. 7 chances left."
QString MissSpeech(const GameState& game);
// "Invalid Number. The number must be from 12 to 57."
QString OutOfRangeSpeech(const GameState& game);
// A round start after a round's end, with that end's answer first:
// "You're Right. New round. 10 chances left."
QString NextRoundSpeech(RoundEnd end, const GameState& game);
// After YES: "New game. 10 chances left."
QString NewGameSpeech(const GameState& game);
// "DO YOU WANT TO DEAL AGAIN? Your score is 60. Yes or No."
QString PromptSpeech(const GameState& game);
// After a digit, the number keyed in as the entry display shows it: "50".
// A refused digit leaves the number, and so the speech, as it was.
QString EntrySpeech(double entry);
// After DEL has emptied the entry display: "cleared".
QString ClearedSpeech();
// "Game opened. From 12 to 57. 7 chances left."
QString GameOpenedSpeech(const GameState& game);
// "Game saved to game.kvr": the file's name as the player chose it, no folder.
QString GameSavedSpeech(const QString& path);

} // namespace kivra
