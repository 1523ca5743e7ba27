// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kivra::platform {

// The data folder that belongs to an executable in the given folder: the
// installed layout's share/kivra beside bin/, which the build tree mirrors.
// No separator at its end.
QString ProgramFolderFor(const QString& executableFolder);

// The data folder of the running program. Needs the QCoreApplication.
QString ProgramFolder();

} // namespace kivra::platform
