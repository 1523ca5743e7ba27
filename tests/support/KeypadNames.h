// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The object names of the main window's digit buttons, indexed by digit, for
// whatever presses the keypad by name: the window tests and the soak.

namespace kivra::test {

// The layout spells them with mixed capitals; a wrong one finds no button.
inline constexpr const char* kDigitButtonNames[10] = {"Cmd0", "cmd1", "cmd2", "cmd3", "Cmd4",
                                                      "Cmd5", "Cmd6", "Cmd7", "Cmd8", "Cmd9"};

} // namespace kivra::test
