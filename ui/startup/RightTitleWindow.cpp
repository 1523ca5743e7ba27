// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/RightTitleWindow.h"

#include "ui/Twips.h"

namespace kivra {

// The title label is wider than the window; the window's edge cuts it off.
RightTitleWindow::RightTitleWindow(platform::Services& services)
    : TitleWindow(services, "RA", &TitleStart::rightWindow,
                  {.title = QStringLiteral("RA?!"),
                   .titlePlace = Twips(0, 120, 2775, 975),
                   .credit = QStringLiteral("AVO"),
                   .creditPlace = Twips(0, 1080, 615, 375)}) {}

} // namespace kivra
