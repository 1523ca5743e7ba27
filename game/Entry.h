// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The entry: the number being keyed in. The main window holds it; the
// operations take it by reference so they run with any holder of one double.

#include <string>

namespace kivra {

// The largest entry that can be judged: the attempt is a 16-bit number.
inline constexpr double kLargestEntry = 32767;

// Adds a digit at the end of the entry. A digit that would take the entry
// above 32767 is ignored and false is returned: entry and display stay.
bool AppendDigit(double& entry, int digit);

// Sets the entry to 0; the window empties its display.
void ClearEntry(double& entry);

// The entry's text form: decimal digits, no leading zeros; zero is "0".
std::string EntryText(double entry);

} // namespace kivra
