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

// Every package a list names, each of a line's alternatives ("fonts-culmus |
// culmus": the name one release gives a package and the name another gives it).
QStringList PackagesListed(const char* file) {
    QFile list(QStringLiteral(KIVRA_SOURCE_DIR "/platform/") + QLatin1String(file));
    EXPECT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text)) << file;
    QStringList packages;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        for (const QString& name : line.split(QLatin1Char('|')))
            packages << name.trimmed();
    return packages;
}

// Proves that the set-up script and the package install every face the tables
// need: both read their font packages from the lists beside the tables, the
// Latin faces' as dependencies and the other scripts' as recommendations.
TEST(Fonts, EveryFacesPackageIsInstalledBySetUpAndThePackage) {
    const QStringList latin = PackagesListed("font-packages.txt");
    for (const FontSubstitution& s : FontSubstitutions())
        EXPECT_TRUE(latin.contains(QLatin1String(s.package))) << s.package << " is missing from the list";
    const QStringList scripts = PackagesListed("script-font-packages.txt");
    for (const ScriptFace& f : ScriptFaces())
        EXPECT_TRUE(scripts.contains(QLatin1String(f.package)) || latin.contains(QLatin1String(f.package)))
            << f.package << " is missing from the lists";
}

// Proves that each script's face is installed and drawn as itself, in the
// styles the windows ask for, and that a script without italics is never
// slanted.
TEST(Fonts, EveryScriptFaceResolvesToItselfAndKeepsItsScriptsStyle) {
    const Script before = ScriptInUse();
    for (const ScriptFace& f : ScriptFaces()) {
        UseScript(f.script);
        for (const bool italic : {false, true}) {
            const QFont font = GameFont(f.name, 20, true, italic);
            // A face installed from two foundries is named with its foundry: "Z003 [urw]".
            EXPECT_EQ(QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0).toStdString(), f.face)
                << f.name;
            EXPECT_EQ(font.italic(), italic && f.italic) << f.name << " in " << f.face;
        }
    }
    UseScript(before);
}

// Proves that each language takes the faces of its own script, and that the
// Latin languages keep the layout's names, so they draw as they always have.
TEST(Fonts, EachLanguageDrawsInItsScriptsFaces) {
    const struct {
        const char* language;
        Script script;
    } cases[] = {{"en", Script::Latin},         {"de", Script::Latin},         {"pt_BR", Script::Latin},
                 {"pl", Script::LatinExtended}, {"cs", Script::LatinExtended}, {"tr", Script::LatinExtended},
                 {"ru", Script::CyrillicGreek}, {"uk", Script::CyrillicGreek}, {"el", Script::CyrillicGreek},
                 {"zh_CN", Script::Chinese},    {"ja", Script::Japanese},      {"ko", Script::Korean},
                 {"he", Script::Hebrew},        {"ar", Script::Arabic},        {"ar_EG", Script::Arabic}};
    for (const auto& c : cases)
        EXPECT_EQ(ScriptForLanguage(QString::fromLatin1(c.language)), c.script) << c.language;

    const Script before = ScriptInUse();
    UseScript(Script::Latin);
    EXPECT_EQ(GameFont("Short Hand", 20.25, true, true).family(), QStringLiteral("Short Hand"));
    UseScript(Script::CyrillicGreek);
    EXPECT_EQ(GameFont("Short Hand", 20.25, true, true).family(), QStringLiteral("LXGW WenKai"));
    EXPECT_EQ(GameFont("Victorian LET", 20.25, true, false).family(), QStringLiteral("Victorian LET"));
    UseScript(Script::Japanese);
    const QFont balloon = GameFont("Short Hand", 20.25, true, true);
    EXPECT_EQ(balloon.family(), QStringLiteral("Yusei Magic"));
    EXPECT_FALSE(balloon.italic());
    UseScript(before);
}

} // namespace
} // namespace kivra::platform
