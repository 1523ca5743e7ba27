// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Services.h"

namespace kivra::platform {

// Loads a BMP, ICO, PNG or SVG file. Of an icon's images the largest is taken.
// A missing or unreadable file gives a null picture and an error text that
// names the file and says what is wrong.
Picture LoadPictureFile(const QString& path);

// The same, for a screen with devicePixelRatio device pixels to a pixel: above
// 1 the picture is drawn from its sharp version beside it, the file's name
// with "@2x" added and the extension .png ("boss2@2x.png" beside
// "boss2.bmp"), at the same size in pixels. The file at path gives that size
// and stays the picture wherever there is no sharp version of twice its size.
Picture LoadPictureFile(const QString& path, qreal devicePixelRatio);

// Where the sharp version of a picture file is looked for.
QString SharpVersionPath(const QString& path);

} // namespace kivra::platform
