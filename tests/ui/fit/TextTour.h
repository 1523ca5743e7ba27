// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The real windows on the fake desktop, driven through every state in which
// a text they show changes: the title windows' credit line, the level
// window, and in the main window each answer, the widest range, score and
// entry, both prompts of a game's end, and a saved game opened. At each state
// the visitor is shown the window whose texts changed.

#include <QString>

#include <functional>

class QWidget;

namespace kivra::test {

using StateVisitor = std::function<void(const QString& state, const QWidget& window)>;

// The states, by name, in which a text that English already cuts off is
// shown; see KnownCuts in the fit test.
inline constexpr char kFiveRoundsPrompt[] = "prompt at a round start that finds five rounds played";
inline constexpr char kEditedGameOpened[] = "edited saved game opened (range -32768 to 32767)";
inline constexpr char kCreditShown[] = "title windows meet (credit line shown)";

// Runs the whole tour in the language installed now, the main window
// resized so that its layout is drawn at `mainWindowScale`. `failed`
// receives what went wrong in driving the windows themselves (a control not
// found, a state not reached), so that a tour that stops early cannot pass
// for a clean one.
void TourTheWindows(const StateVisitor& visit, const std::function<void(const QString&)>& failed,
                    double mainWindowScale = 1);

} // namespace kivra::test
