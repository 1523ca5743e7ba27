// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

#ifndef KIVRA_BIN_TO_DATA
// Derives the data folder from the executable's folder by a relative step, which the build may
// override; by default /usr/bin gives /usr/share/kivra.
#define KIVRA_BIN_TO_DATA "../share/kivra"
#endif

namespace kivra::platform {

QString ProgramFolderFor(const QString& executableFolder) {
    QString folder = QDir::cleanPath(executableFolder + QStringLiteral("/" KIVRA_BIN_TO_DATA));
    // The length test keeps a bare root "/" from being cut to nothing.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString ProgramFolder() {
    return ProgramFolderFor(QCoreApplication::applicationDirPath());
}

} // namespace kivra::platform
