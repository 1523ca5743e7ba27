// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How news reaches a screen reader while the keyboard focus stays put.
//
// From Qt 6.8 on, an announcement event (QAccessibleAnnouncementEvent),
// which the accessibility bus carries to the screen reader as such.
//
// Qt 6.4 has no announcement event. Orca 43 drops the name changes of plain
// labels, and a description change reaches it from Qt 6.4 without its text.
// What it speaks at once is an object in the notification role that starts
// showing. There each window gets one such object: a widget of no size,
// which never draws, takes no click and no focus, and is shown for a moment
// to carry each piece of news.

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <functional>

namespace kivra::platform {

class Announcer final {
public:
    // `listening` says whether a screen reader listens; tests, whose screen
    // has no accessibility bridge, pretend one does.
    explicit Announcer(std::function<bool()> listening = &QAccessible::isActive);

    // Has a screen reader speak `text` once, if one listens. The news
    // belongs to `window`, which holds the carrier.
    void Announce(QWidget* window, const QString& text);

    // The carrier of a window's news, made on the first announcement; null
    // before it, and always from Qt 6.8 on. For tests.
    static QWidget* Carrier(QWidget* window);

private:
    std::function<bool()> listening_;
};

} // namespace kivra::platform
