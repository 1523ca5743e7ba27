// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pictures and texts that only decorate, and would be read twice by a screen
// reader's review of the window, are kept from it. Nothing on the screen
// changes.

class QWidget;

namespace kivra::platform {

// Marks a widget as decoration, before it is first shown: screen readers
// find it neither showing nor visible, so a review of the window passes
// over it.
void MarkDecorative(QWidget* widget);

} // namespace kivra::platform
