// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The layout names its fonts by faces that Linux does not have. One table maps
// each name to a free face, so the window code keeps the layout's names.
//
// Debian packages the table needs: fonts-liberation, fonts-cabinsketch,
// fonts-kaushanscript, fonts-oldstandard, fonts-humor-sans, fonts-comic-neue,
// fonts-comfortaa, fonts-dejavu-core, fonts-kristi.

#include <span>

namespace kivra::platform {

struct FontSubstitution {
    const char* name;    // as the layout gives it
    const char* face;    // the free face that stands in for it
    const char* package; // the Debian package that installs the face
};

std::span<const FontSubstitution> FontSubstitutions();

// Call once after the QApplication exists and before any window is made.
void InstallFontSubstitutions();

} // namespace kivra::platform
