// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that the program speaks the desktop's language when it has it, falls
// back as a desktop program does, and says which language it speaks.

#include "platform/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>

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

// A desktop lists the languages its player reads, most preferred first, in
// LANGUAGE (fr:de), beside its own locale in LANG; the program is handed the
// list through the system locale. Qt reads the list once a process, so each
// is tried in a fresh one, the probe, which installs the language as the
// program does at start-up.
struct PreferenceList {
    const char* languages; // the desktop's LANGUAGE
    const char* locale;    // the desktop's LANG, without its .UTF-8
    const char* installed; // what the program speaks
    const char* tryAgain;  // the answer to a miss, as the player reads it
    const char* voice;     // the default locale, which the accessibility bridge tells a screen reader
};

void PrintTo(const PreferenceList& c, std::ostream* os) {
    *os << "LANGUAGE=" << c.languages << " LANG=" << c.locale << ".UTF-8";
}

class DesktopLanguageList : public ::testing::TestWithParam<PreferenceList> {};

// Proves that the first language of the list that the program has wins, and
// that English counts as had: a player who prefers English to German plays in
// English, one who prefers French to German in French.
TEST_P(DesktopLanguageList, PlaysTheFirstLanguageItHas) {
    const PreferenceList& c = GetParam();
    QProcessEnvironment desktop = QProcessEnvironment::systemEnvironment();
    desktop.remove(QStringLiteral("LC_ALL"));
    desktop.remove(QStringLiteral("LC_MESSAGES"));
    desktop.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.languages));
    desktop.insert(QStringLiteral("LANG"), QString::fromLatin1(c.locale) + QStringLiteral(".UTF-8"));
    desktop.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(desktop);
    probe.start(QStringLiteral(KIVRA_LANGUAGE_PROBE), QStringList());
    const bool finished = probe.waitForFinished(60000);
    const QString said = QString::fromUtf8(probe.readAllStandardOutput());
    ASSERT_TRUE(finished && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        << probe.errorString().toStdString() << "\nit said:\n"
        << said.toStdString() << probe.readAllStandardError().toStdString();

    const QStringList lines = said.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3) << said.toStdString();
    EXPECT_EQ(lines[0], QLatin1String(c.installed));
    EXPECT_EQ(lines[1], QString::fromUtf8(c.tryAgain));
    EXPECT_EQ(lines[2], QLatin1String(c.voice));
}

INSTANTIATE_TEST_SUITE_P(Lists, DesktopLanguageList,
                         ::testing::Values(
                             // An English list on a German desktop: English texts, read in English.
                             PreferenceList{"en:de", "de_DE", "en", "Try Again", "en_US"},
                             // A British desktop keeps its own English for the voice.
                             PreferenceList{"en_GB:de", "en_GB", "en", "Try Again", "en_GB"},
                             PreferenceList{"fr:de", "fr_FR", "fr", "Essaie encore", "fr_FR"},
                             PreferenceList{"de:fr", "de_DE", "de", "Nochmal versuchen", "de_DE"},
                             PreferenceList{"de_AT:fr", "de_AT", "de", "Nochmal versuchen", "de_AT"},
                             PreferenceList{"fr_CA:en", "fr_CA", "fr", "Essaie encore", "fr_CA"},
                             // A language the program does not ship is passed over for the next.
                             PreferenceList{"pt_PT:fr:de", "pt_PT", "fr", "Essaie encore", "fr_FR"}),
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
