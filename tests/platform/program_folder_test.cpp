// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that the program finds its data folder beside its binary, installed
// or in the build tree, and joins asset names onto it.

#include "FakeServices.h"
#include "platform/DesktopServices.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace kivra::platform {
namespace {

// Proves that the data folder is share/kivra beside the executable's bin/, with no separator at its end.
TEST(ProgramFolder, IsShareKivraBesideBin) {
    struct Case {
        const char* executableFolder;
        const char* programFolder;
    };
    const Case cases[] = {{"/usr/bin", "/usr/share/kivra"},
                          {"/opt/kivra/bin/", "/opt/kivra/share/kivra"},
                          {"/work/build/bin", "/work/build/share/kivra"},
                          {"/home/me/my games/bin", "/home/me/my games/share/kivra"}};
    for (const Case& c : cases)
        EXPECT_EQ(ProgramFolderFor(QString::fromLatin1(c.executableFolder)),
                  QString::fromLatin1(c.programFolder))
            << c.executableFolder;
}

// Proves that a program run from the build tree finds the build tree's data folder.
TEST(ProgramFolder, RunningProgramFindsTheBuildTreeData) {
    DesktopServices services;
    EXPECT_EQ(services.ProgramFolder(), QDir::cleanPath(QStringLiteral(KIVRA_BUILD_DATA_DIR)));
    EXPECT_FALSE(services.ProgramFolder().endsWith(QLatin1Char('/')));
}

// Proves that a data file's path is the program folder, one "/" and the file name.
TEST(ProgramFolder, AssetPathJoinsFolderAndName) {
    FakeServices services;
    services.programFolder = QStringLiteral("/opt/kivra/share/kivra");
    EXPECT_EQ(AssetPath(services, QStringLiteral("begin.wav")),
              QStringLiteral("/opt/kivra/share/kivra/begin.wav"));
}

} // namespace
} // namespace kivra::platform
