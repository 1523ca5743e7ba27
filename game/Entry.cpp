// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Entry.h"

namespace kivra {

// Keeps the entry a whole number from 0 to 32767 by testing the candidate before storing it: from
// 3276, digit 7 gives 32767 and digit 8 is refused.
bool AppendDigit(double& entry, int digit) {
    if (digit < 0 || digit > 9) {
        return false;
    }
    const double next = entry * 10 + digit;
    if (next > kLargestEntry) {
        return false;
    }
    entry = next;
    return true;
}

void ClearEntry(double& entry) {
    entry = 0;
}

std::string EntryText(double entry) {
    return std::to_string(static_cast<long long>(entry));
}

} // namespace kivra
