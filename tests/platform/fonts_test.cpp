// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that every font the layouts name resolves to an installed face, and
// that the set-up script and the package install each face's package.

#include "platform/Fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <gtest/gtest.h>

namespace kivra::platform {
namespace {

// The names the windows ask for.
const char* const kLayoutFonts[] = {"Times New Roman",    "Smudger LET",  "Flat Brush",
                                    "Victorian LET",      "Westwood LET", "Short Hand",
                                    "Pump Demi Bold LET", "Small Fonts",  "Highlight LET"};

const FontSubstitution* Find(const char* name) {
    for (const FontSubstitution& s : FontSubstitutions())
        if (QLatin1String(s.name) == QLatin1String(name))
            return &s;
    return nullptr;
}

// Proves that every font the layout names is drawn in its installed stand-in,
// in the bold and italic styles the windows use too, not in some fallback.
TEST(Fonts, EveryLayoutNameResolvesToItsInstalledFace) {
    const QStringList families = QFontDatabase::families();
    for (const char* name : kLayoutFonts) {
        const FontSubstitution* s = Find(name);
        ASSERT_NE(s, nullptr) << name << " has no stand-in";
        const QString face = QString::fromLatin1(s->face);
        EXPECT_TRUE(families.contains(face)) << s->face << " is not installed; package " << s->package;
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                QFont font(QString::fromLatin1(name), 20);
                font.setBold(bold);
                font.setItalic(italic);
                EXPECT_EQ(QFontInfo(font).family(), face) << name << " bold " << bold << " italic " << italic;
            }
        }
    }
}

// Proves that the table names each layout font once and says which package installs its face.
TEST(Fonts, TableHasOneEntryPerNameWithAPackage) {
    QStringList names;
    for (const FontSubstitution& s : FontSubstitutions()) {
        EXPECT_FALSE(names.contains(QLatin1String(s.name))) << s.name;
        names << QLatin1String(s.name);
        EXPECT_TRUE(QLatin1String(s.package).startsWith(QLatin1String("fonts-"))) << s.name;
    }
    EXPECT_EQ(names.size(), qsizetype(std::size(kLayoutFonts)));
}

// Proves that the set-up script and the package install every face the table
// needs: both read their font packages from one list beside the table.
TEST(Fonts, EveryFacesPackageIsInstalledBySetUpAndThePackage) {
    QFile list(QStringLiteral(KIVRA_SOURCE_DIR "/platform/font-packages.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList packages =
        QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const FontSubstitution& s : FontSubstitutions())
        EXPECT_TRUE(packages.contains(QLatin1String(s.package))) << s.package << " is missing from the list";
}

} // namespace
} // namespace kivra::platform
