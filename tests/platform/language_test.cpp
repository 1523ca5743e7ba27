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
#include <ostream>
#include <string>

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
    const char* voice;     // the default locale, which the accessibility bridge tells a screen reader
};

void PrintTo(const Choice& c, std::ostream* os) {
    *os << c.desktop;
}

class LanguageChoice : public LanguageTest, public ::testing::WithParamInterface<Choice> {};

// Proves the choice, that the program's texts and Qt's own follow it, and that
// the default locale (which the screen reader is told) is the one installed.
TEST_P(LanguageChoice, InstallsTheShippedLanguageOrEnglish) {
    const Choice& c = GetParam();
    const QLocale desktop(QString::fromLatin1(c.desktop));

    EXPECT_EQ(InstallLanguage(desktop), QLatin1String(c.installed));

    EXPECT_EQ(QCoreApplication::translate("DisplayTexts", "Try Again"), QString::fromUtf8(c.tryAgain));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.yes));
    // The region as well as the language: it picks the screen reader's voice.
    EXPECT_EQ(QLocale().name(), QLatin1String(c.voice));
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, LanguageChoice,
    ::testing::Values(Choice{"de_DE", "de", "Nochmal versuchen", "&Ja", "de_DE"},
                      Choice{"de_AT", "de", "Nochmal versuchen", "&Ja", "de_AT"},
                      Choice{"fr_FR", "fr", "Essaie encore", "&Oui", "fr_FR"},
                      Choice{"fr_CA", "fr", "Essaie encore", "&Oui", "fr_CA"},
                      Choice{"es_ES", "es", "Prueba otra vez", "&Sí", "es_ES"},
                      Choice{"it_IT", "it", "Riprova", "&Sì", "it_IT"},
                      Choice{"nl_BE", "nl", "Probeer opnieuw", "&Ja", "nl_BE"},
                      Choice{"pt_BR", "pt_BR", "Tente de novo", "&Sim", "pt_BR"},
                      // Not shipped: the texts are English, and so is the voice that reads them.
                      Choice{"pt_PT", "en", "Try Again", "&Yes", "en_US"},
                      // An English desktop keeps its own English.
                      Choice{"en_GB", "en", "Try Again", "&Yes", "en_GB"},
                      Choice{"pl_PL", "pl", "Próbuj dalej", "&Tak", "pl_PL"},
                      Choice{"ru_RU", "ru", "Ещё раз!", "&Да", "ru_RU"},
                      Choice{"ja_JP", "ja", "はずれ！", "はい(&Y)", "ja_JP"},
                      // Qt has no Greek words of its own: its buttons stay English beside the game's Greek.
                      Choice{"el_GR", "el", "Δοκίμασε ξανά", "&Yes", "el_GR"},
                      Choice{"C", "en", "Try Again", "&Yes", "C"}),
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

// A desktop lists the languages its player reads, most preferred first
// (LANGUAGE=fr:de), and the program is handed that list through the system
// locale. Qt reads LANGUAGE again at each question, so a test can name the list.
struct PreferenceList {
    const char* languages; // the desktop's LANGUAGE
    const char* installed; // what the program speaks
    const char* tryAgain;  // the answer to a miss, as the player reads it
    const char* voice;     // the default locale, which the accessibility bridge tells a screen reader
};

void PrintTo(const PreferenceList& c, std::ostream* os) {
    *os << c.languages;
}

class DesktopLanguageList : public LanguageTest, public ::testing::WithParamInterface<PreferenceList> {
protected:
    void TearDown() override {
        if (hadLanguage_)
            qputenv("LANGUAGE", savedLanguage_);
        else
            qunsetenv("LANGUAGE");
        LanguageTest::TearDown();
    }

private:
    const bool hadLanguage_ = qEnvironmentVariableIsSet("LANGUAGE");
    const QByteArray savedLanguage_ = qgetenv("LANGUAGE");
};

// Proves that the first language of the list that the program has wins, and
// that English counts as had: a player who prefers English to German plays in
// English, one who prefers French to German in French.
TEST_P(DesktopLanguageList, PlaysTheFirstLanguageItHas) {
    const PreferenceList& c = GetParam();
    qputenv("LANGUAGE", c.languages);
    const QStringList asked = QLocale::system().uiLanguages();
    const QString firstAsked = asked.value(0).section(QLatin1Char('-'), 0, 0);
    const QString firstListed = QString::fromLatin1(c.languages).section(QLatin1Char(':'), 0, 0);
    ASSERT_EQ(firstAsked, firstListed.section(QLatin1Char('_'), 0, 0))
        << "Qt did not take the list from LANGUAGE: " << asked.join(QLatin1Char(' ')).toStdString();

    EXPECT_EQ(InstallLanguage(QLocale::system()), QLatin1String(c.installed));
    EXPECT_EQ(QCoreApplication::translate("DisplayTexts", "Try Again"), QString::fromUtf8(c.tryAgain));
    EXPECT_EQ(QLocale().name(), QLatin1String(c.voice));
}

INSTANTIATE_TEST_SUITE_P(Lists, DesktopLanguageList,
                         ::testing::Values(
                             // English keeps the desktop's own locale, C in these tests.
                             PreferenceList{"en:de", "en", "Try Again", "C"},
                             PreferenceList{"en_GB:fr", "en", "Try Again", "C"},
                             PreferenceList{"fr:de", "fr", "Essaie encore", "fr_FR"},
                             PreferenceList{"de:fr", "de", "Nochmal versuchen", "de_DE"},
                             PreferenceList{"de_AT:fr", "de", "Nochmal versuchen", "de_AT"},
                             PreferenceList{"fr_CA:en", "fr", "Essaie encore", "fr_CA"},
                             // A language the program does not ship is passed over for the next.
                             PreferenceList{"pt_PT:fr:de", "fr", "Essaie encore", "fr_FR"}),
                         [](const ::testing::TestParamInfo<PreferenceList>& info) {
                             std::string name = info.param.languages;
                             std::replace(name.begin(), name.end(), ':', '_');
                             return name;
                         });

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
