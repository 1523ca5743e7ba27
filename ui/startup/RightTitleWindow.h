// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The right title window "RA": the title sliding in from the right towards
// the middle of the screen, with the second half of the credit line.

#include "ui/startup/TitleWindow.h"

namespace kivra {

class RightTitleWindow : public TitleWindow {
    Q_OBJECT
public:
    // Starts at the right edge of a stretch of 12000 twips centred on the
    // primary monitor.
    explicit RightTitleWindow(platform::Services& services);
};

} // namespace kivra
