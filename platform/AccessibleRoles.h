// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a screen reader sees a widget whatever its class: in a role given here,
// for a widget that a review of its window must pass over, neither showing
// nor visible, and for a window, its children in the order a click meets
// them. One accessibility factory serves every such widget;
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

// Screen readers meet the window's children topmost first instead of in the
// order they are painted. A screen reader looking for the control under the
// pointer (Orca does, at every press and every release of a mouse button)
// asks the children in turn whether they hold the point and takes the first
// that does: topmost first, that is the control a click reaches where
// controls overlap, and the search ends after a few calls over the bus
// instead of a round of most of the window's controls. Call before the
// window first shows.
void ListChildrenTopmostFirst(QWidget* window);

// Pictures and texts that only decorate, and would be read twice by a review
// of the window, are kept from it as static text.
void MarkDecorative(QWidget* widget);

} // namespace kivra::platform
