// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Entry.h"

namespace kivra {

bool AppendDigit(double& cap, int digit) {
    if (digit < 0 || digit > 9) {
        return false;
    }
    const double next = cap * 10 + digit;
    if (next > kLargestEntry) {
        return false;
    }
    cap = next;
    return true;
}

void ClearEntry(double& cap) {
    cap = 0;
}

Judgement SubmitEntry(GameState& game, double& cap) {
    return JudgeTry(game, cap);
}

std::string EntryText(double cap) {
    return std::to_string(static_cast<long long>(cap));
}

} // namespace kivra
