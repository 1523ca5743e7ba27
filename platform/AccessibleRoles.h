// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a screen reader sees a widget whatever its class: in a role given here,
// and, for a widget that a review of its window must pass over, neither
// showing nor visible. One accessibility factory serves every such widget;
// nothing on the screen changes.

#include <QAccessible>

class QWidget;

namespace kivra::platform {

// Makes screen readers see `widget` in `role`. Call before it first shows.
void GiveAccessibleRole(QWidget* widget, QAccessible::Role role);

// The same, and screen readers find the widget neither showing nor visible,
// so that a review of its window passes over it. What shows inside it can
// still be spoken as it shows.
void HideFromReview(QWidget* widget, QAccessible::Role role);

// Pictures and texts that only decorate, and would be read twice by a review
// of the window, are kept from it as static text.
void MarkDecorative(QWidget* widget);

} // namespace kivra::platform
