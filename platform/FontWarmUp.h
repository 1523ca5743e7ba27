// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fonts of the windows, looked up while the program has nothing else to
// do, so that a window that comes later is drawn without the wait.
//
// The first use of a font family in a style asks the desktop's font
// configuration which faces stand in for letters the family lacks, and Qt
// checks each face of that answer against its own list of the installed
// faces. With the game's own few faces that costs well under a millisecond;
// a desktop that installs faces for every script has thousands, and the same
// question costs tens of milliseconds: the main window's first drawing took
// four times as long as on a bare desktop, and the first answer in the speech
// balloon several frames. Each size and weight of a face costs a question
// more, to set up how it is drawn. Qt keeps every answer for the rest of the
// run, as long as the font is in use, so asking early for each font the
// windows will draw in, and holding it, does the work for every window.

#include <QFont>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <vector>

namespace kivra::platform {

// The text each font is looked up for: the language the game speaks named in
// its own letters ("русский", "日本語", "עברית"), and the digits.
QString WarmUpSample();

// Looks `font` up for WarmUpSample(), so that its faces for each script the
// windows write in are found.
void WarmFont(const QFont& font);

// Warms `fonts` one at a time on the event loop, the first after
// `wait` (the windows on the screen then are drawn undisturbed), then one
// every `step`: each piece is a few milliseconds at most, so nothing drawn
// meanwhile waits long for it. Stops by itself after the last font.
class FontWarmUp {
public:
    FontWarmUp(std::vector<QFont> fonts, std::chrono::milliseconds wait, std::chrono::milliseconds step);
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    bool Done() const { return next_ == fonts_.size(); }

private:
    std::vector<QFont> fonts_;
    std::size_t next_ = 0;
    QTimer timer_;
};

} // namespace kivra::platform
