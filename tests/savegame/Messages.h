// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The text a player reads for a saved game's failure, as the window words it,
// in UTF-8. No translation is installed in the saved game's tests, so it is
// the English text.

#include "savegame/SavedGame.h"
#include "savegame/SavedGameFile.h"
#include "ui/FileMessages.h"

#include <string>

namespace kivra::test {

inline std::string Message(const FileError& error) {
    return FileErrorMessage(error).toStdString();
}

inline std::string Message(const ReadError& error) {
    return ReadErrorMessage(error).toStdString();
}

} // namespace kivra::test
