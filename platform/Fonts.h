// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The layout names its fonts by faces that Linux does not have. One table maps
// each name to a free face, so the window code keeps the layout's names; a
// second table gives, for the scripts whose letters those faces lack, a face
// of the same kind that has them, chosen by the language the game speaks.
//
// The Latin faces' Debian packages are listed in platform/font-packages.txt
// (the package depends on them); the other scripts' in
// platform/script-font-packages.txt (the package recommends them).

#include <QFont>
#include <QString>

#include <span>

namespace kivra::platform {

// The groups of languages that need faces of their own. Latin is every
// language the Latin faces draw whole; LatinExtended writes Latin letters
// beyond Western Europe's (ł, ř, ğ, İ), which some of those faces lack.
enum class Script { Latin, LatinExtended, CyrillicGreek, Chinese, Japanese, Korean, Hebrew, Arabic };

struct FontSubstitution {
    const char* name;    // as the layout gives it
    const char* face;    // the free face that stands in for it
    const char* package; // the Debian package that installs the face
};

// A face that draws a layout font's texts in one script instead of its Latin face.
struct ScriptFace {
    const char* name; // the layout's font name
    Script script;
    const char* face;
    const char* package;
    // A face that draws larger than its Latin neighbour gets smaller. Only
    // for fonts whose size the windows never change in play: the balloon's
    // and the entry display's faces keep 1.
    double pointScale = 1.0;
    bool italic = true; // false: the script has no italics, and a slanted copy would be a fault
};

std::span<const FontSubstitution> FontSubstitutions();
std::span<const ScriptFace> ScriptFaces();

// Call once after the QApplication exists and before any window is made.
void InstallFontSubstitutions();

// The script whose faces draw a language ("ru", "pt_BR", "zh_CN").
Script ScriptForLanguage(const QString& language);

// Makes later GameFont calls draw in `script`'s faces. When no installed face
// draws the script at all, says so once on standard error.
void UseScript(Script script);
Script ScriptInUse();

// The font for a layout font name at a size and style, in the script in use:
// the layout name itself (substituted by its Latin face) where the script
// needs no face of its own, else the script's face. A script face that is not
// installed leaves the layout name, and the desktop's own face for the script
// draws the letters the Latin face lacks.
QFont GameFont(const char* name, double points, bool bold, bool italic);

// The free face that draws a font a window was given, in the script in use:
// for a layout name its substitute, for a script face that face; empty for
// the desktop's own font.
QString FaceDrawing(const QFont& font);

} // namespace kivra::platform
