// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kivra::platform {

// Turns a filter written "Description|pattern|Description|pattern" into Qt's
// "Description (pattern);;Description (pattern)". Qt reads the patterns from
// the last parentheses of each entry, so a description that does not carry
// its pattern gets it appended, and "*.*" becomes "*" so that it also shows
// files without a dot in their names.
QString QtFileFilter(const QString& filter);

} // namespace kivra::platform
