// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The unit every place in the windows is written in. Plain C++ with no Qt, so
// that a program built without Qt (the benchmark's watcher) can read it too.

namespace kivra::platform {

// Qt's own high-DPI scaling makes a logical pixel 1/96 inch, so 15 twips to a
// logical pixel keeps a twip at 1/1440 inch on any screen.
inline constexpr int kTwipsPerPixel = 15;

} // namespace kivra::platform
