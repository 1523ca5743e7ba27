#pragma once

#include "platform/Services.h"

namespace kivra::platform {

// Loads a BMP, ICO, PNG or SVG file. Of an icon's images the largest is taken.
// A missing or unreadable file gives a null picture and an error text that
// names the file and says what is wrong.
Picture LoadPictureFile(const QString& path);

} // namespace kivra::platform
