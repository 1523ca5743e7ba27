// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakeServices.h"
#include "ui/startup/LeftTitleWindow.h"

namespace kivra {

// Runs the title animation's ticks by hand, as its timer would, until the
// finale has played its sound; returns the number of ticks, the last being
// the finale's. Stops at 1000 so that a slide that never meets fails the test
// instead of hanging it.
inline int TickUntilFinale(LeftTitleWindow& kiv, platform::FakeServices& fake) {
    int ticks = 0;
    while (fake.sounds.empty() && ticks < 1000) {
        kiv.AnimationTick();
        ++ticks;
    }
    return ticks;
}

} // namespace kivra
