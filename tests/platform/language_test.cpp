// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that the program speaks the desktop's language when it has it, falls
// back as a desktop program does, and says which language it speaks.

#include "platform/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>

namespace kivra {
namespace {

// Leaves the process in English, as every other test expects it.
class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override { InstallLanguage(QLocale::c()); }
};

struct Choice {
    const char* desktop;   // the locale the desktop names
    const char* installed; // what the program speaks
    const char* tryAgain;  // the answer to a miss, as the player reads it
    const char* yes;       // Qt's own button in a message box
};

class LanguageChoice : public LanguageTest, public ::testing::WithParamInterface<Choice> {};

// Proves the choice, that the program's texts and Qt's own follow it, and that
// the default locale (which the screen reader is told) is the one installed.
TEST_P(LanguageChoice, InstallsTheShippedLanguageOrEnglish) {
    const Choice& c = GetParam();
    const QLocale desktop(QString::fromLatin1(c.desktop));

    EXPECT_EQ(InstallLanguage(desktop), QLatin1String(c.installed));

    EXPECT_EQ(QCoreApplication::translate("DisplayTexts", "Try Again"), QString::fromUtf8(c.tryAgain));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.yes));
    const QString spokenLanguage = QLocale().name().section(QLatin1Char('_'), 0, 0);
    const QString installedLanguage = QString::fromLatin1(c.installed).section(QLatin1Char('_'), 0, 0);
    EXPECT_EQ(spokenLanguage, installedLanguage == QLatin1String("en") && desktop.language() == QLocale::C
                                  ? QStringLiteral("C")
                                  : installedLanguage);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, LanguageChoice,
    ::testing::Values(
        Choice{"de_DE", "de", "Nochmal versuchen", "&Ja"}, Choice{"de_AT", "de", "Nochmal versuchen", "&Ja"},
        Choice{"fr_FR", "fr", "Essaie encore", "&Oui"}, Choice{"fr_CA", "fr", "Essaie encore", "&Oui"},
        Choice{"es_ES", "es", "Prueba otra vez", "&Sí"}, Choice{"it_IT", "it", "Riprova", "&Sì"},
        Choice{"nl_BE", "nl", "Probeer opnieuw", "&Ja"}, Choice{"pt_BR", "pt_BR", "Tente de novo", "&Sim"},
        Choice{"pt_PT", "en", "Try Again", "&Yes"}, Choice{"en_GB", "en", "Try Again", "&Yes"},
        Choice{"pl_PL", "pl", "Próbuj dalej", "&Tak"}, Choice{"ru_RU", "ru", "Ещё раз!", "&Да"},
        Choice{"ja_JP", "ja", "はずれ！", "はい(&Y)"},
        // Qt has no Greek words of its own: its buttons stay English beside the game's Greek.
        Choice{"el_GR", "el", "Δοκίμασε ξανά", "&Yes"}, Choice{"C", "en", "Try Again", "&Yes"}),
    [](const ::testing::TestParamInfo<Choice>& info) { return std::string(info.param.desktop); });

// Proves that a desktop in a language the program does not ship plays in
// English, and tells the screen reader English. The language is one of a few
// that KIVRA does not ship yet, so that adding any one of them keeps the test.
TEST_F(LanguageTest, AnUnshippedLanguageGivesEnglish) {
    const char* const candidates[] = {"sv_SE", "fi_FI", "hu_HU", "da_DK", "nb_NO", "ro_RO"};
    const char* const* unshipped =
        std::find_if(std::begin(candidates), std::end(candidates), [](const char* c) {
            return !ShippedLanguages().contains(QString::fromLatin1(c).section(QLatin1Char('_'), 0, 0));
        });
    ASSERT_NE(unshipped, std::end(candidates)) << "every candidate is shipped: name another";
    EXPECT_EQ(InstallLanguage(QLocale(QString::fromLatin1(*unshipped))), QStringLiteral("en")) << *unshipped;
    EXPECT_EQ(QCoreApplication::translate("DisplayTexts", "Try Again"), QStringLiteral("Try Again"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
}

// Proves that a second call replaces the first: German, then English, leaves
// no German text behind and gives the locale back.
TEST_F(LanguageTest, ASecondLanguageReplacesTheFirst) {
    InstallLanguage(QLocale(QStringLiteral("de_DE")));
    ASSERT_EQ(QLocale().name(), QStringLiteral("de_DE"));
    InstallLanguage(QLocale(QStringLiteral("fr_FR")));
    EXPECT_EQ(QCoreApplication::translate("DisplayTexts", "Try Again"), QStringLiteral("Essaie encore"));
    InstallLanguage(QLocale::c());
    EXPECT_EQ(QCoreApplication::translate("DisplayTexts", "Try Again"), QStringLiteral("Try Again"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    EXPECT_EQ(QLocale(), QLocale::c());
}

// Proves that English counts in the singular and the plural: without its
// plural forms, one chance would be "1 chances left.".
TEST_F(LanguageTest, EnglishSaysOneChanceAndTwoChances) {
    InstallLanguage(QLocale::c());
    const char* const text = "New game. %n chances left.";
    EXPECT_EQ(QCoreApplication::translate("DisplayTexts", text, nullptr, 1),
              QStringLiteral("New game. 1 chance left."));
    EXPECT_EQ(QCoreApplication::translate("DisplayTexts", text, nullptr, 0),
              QStringLiteral("New game. 0 chances left."));
    EXPECT_EQ(QCoreApplication::translate("DisplayTexts", text, nullptr, 2),
              QStringLiteral("New game. 2 chances left."));
}

// Proves that the program ships exactly the languages translations/LINGUAS
// lists, the one list a new language is added to, and that each installs.
TEST_F(LanguageTest, EveryLanguageOfTheListIsShippedAndInstallsItself) {
    QFile list(QStringLiteral(KIVRA_SOURCE_DIR "/translations/LINGUAS"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList listed;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            listed << line.trimmed();
    QStringList shipped = ShippedLanguages();
    listed.sort();
    shipped.sort();
    EXPECT_EQ(shipped.join(QLatin1Char(' ')).toStdString(), listed.join(QLatin1Char(' ')).toStdString());
    for (const QString& language : listed)
        EXPECT_EQ(InstallLanguage(QLocale(language)), language);
}

} // namespace
} // namespace kivra
