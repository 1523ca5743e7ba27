// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every character of every text is drawn by the face the program's table
// gives the control's font for the language's script, never by a fallback
// face that happens to have it: in each language, for the characters each
// text actually uses; each face that draws a translated text holds every
// letter of the languages of its script; and where a script's face is not
// installed, the desktop's own faces still draw every character.

#include "Languages.h"
#include "QtPrinting.h"
#include "TextFit.h"
#include "TextTour.h"

#include "platform/Fonts.h"
#include "ui/Look.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace kivra::test {
namespace {

using platform::Script;

QString CodePoint(char32_t c) {
    return QStringLiteral("'%1' U+%2")
        .arg(QString::fromUcs4(&c, 1))
        .arg(uint(c), 4, 16, QLatin1Char('0'))
        .toUpper();
}

// Characters the face behind `font` does not hold, from `text`.
QStringList Missing(const QFont& font, const QString& text) {
    const QRawFont raw = QRawFont::fromFont(font);
    QStringList missing;
    for (char32_t c : text.toUcs4()) {
        // Blanks are checked too: a no-break blank the face lacks comes from
        // another face, with that face's width. Line breaks draw nothing.
        if (c == u'\n' || c == QChar::LineSeparator || missing.contains(CodePoint(c)))
            continue;
        if (!raw.isValid() || !raw.supportsCharacter(c))
            missing << CodePoint(c);
    }
    return missing;
}

// How many characters of `text` `font`, with every fallback the desktop
// offers, draws as the empty box of a missing glyph, each run of them named
// by the face it fell to.
QStringList Boxes(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QStringList boxes;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const auto count = std::count(glyphs.begin(), glyphs.end(), 0u);
        if (count > 0)
            boxes << QStringLiteral("%1 in %2").arg(count).arg(run.rawFont().familyName());
    }
    return boxes;
}

class FacesTest : public testing::TestWithParam<QString> {
protected:
    void SetUp() override { installed = InstallFitLanguage(GetParam()); }
    void TearDown() override { InstallFitLanguage(QStringLiteral("en")); }
    QString installed;
};

TEST_P(FacesTest, EveryCharacterOfEveryTextIsInTheMappedFace) {
    ASSERT_EQ(installed, GetParam()) << "the language did not install";
    QStringList faults;
    int texts = 0;
    TourTheWindows(
        [&](const QString& state, const QWidget& window) {
            QStringList unknown;
            for (const TextPlace& place : ShownTexts(window, unknown)) {
                ++texts;
                // A face installed from two foundries is named with its foundry: "Z003 [urw]".
                const QString face = QFontInfo(place.font).family().section(QStringLiteral(" ["), 0, 0);
                const QString mapped = platform::FaceDrawing(place.font);
                if (!mapped.isEmpty() && face != mapped)
                    faults << QStringLiteral("[%1] %2 \"%3\": font \"%4\" is drawn in %5, not in %6 (%7)")
                                  .arg(GetParam(), place.name, place.text, place.font.family(), face, mapped,
                                       state);
                // The desktop's own font (the level window's OK) is the
                // desktop's to complete from its other faces.
                const QStringList missing =
                    mapped.isEmpty() ? Boxes(place.font, place.text) : Missing(place.font, place.text);
                if (!missing.isEmpty())
                    faults << QStringLiteral("[%1] %2 \"%3\": %4 lacks %5 (%6)")
                                  .arg(GetParam(), place.name, place.text, face,
                                       missing.join(QStringLiteral(", ")), state);
            }
        },
        [&](const QString& fault) { faults << fault; });
    EXPECT_GT(texts, 0);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, FacesTest, testing::ValuesIn(FitLanguages().toVector()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

// The letters each script's languages write with beyond English, so that
// any wording a translator picks can be drawn; the per-text check above says
// which ones are in use. Chinese, Japanese and Korean are checked text by
// text only: their faces are chosen for holding the whole of their scripts.
struct ScriptLetters {
    Script script;
    const char* language; // one language of the script, to draw the windows in
    const char* letters;
};
const ScriptLetters kScriptLetters[] = {
    {Script::Latin, "de",
     "äöüßÄÖÜ"                // German
     "éèêàçœÉÈÊÀÇëïîôûÂÎÔÛŒ"  // French
     "ñ¡¿ÑáíóúÁÍÓÚ"           // Spanish
     "àèìòùÌÒÙ"               // Italian
     "ëïËÏ"                   // Dutch
     "ãõáíóúçâêôÃÕÁÍÓÚÇÂÊÔ"}, // Brazilian Portuguese
    {Script::LatinExtended, "pl",
     "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"             // Polish
     "áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ" // Czech
     // Turkish, but for ğ, Ğ and İ: the balloon's comic hand lacks them, so its
     // Turkish words go without them, which the per-text check holds them to.
     "çıöşüÇIÖŞÜ"},
    {Script::CyrillicGreek, "ru",
     "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"    // Russian
     "ҐЄІЇґєії"                                                              // Ukrainian
     "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώΆΈΉΊΌΎΏϊϋΐΰ"}, // Greek
    // The 22 letters and the five final forms.
    {Script::Hebrew, "he", "אבגדהוזחטיכךלמםנןסעפףצץקרשת"},
    // Every letter from hamza to ghain and from fa to ya, with the Arabic
    // comma and question mark; each face shapes their joined forms itself.
    {Script::Arabic, "ar",
     "ءآأؤإئابةتثجحخدذرزسشصضطظعغ"
     "فقكلمنهوىي"
     "،؟"},
};

// The faces of the titles draw the name KIVRA only, which no language
// translates; the face behind the tall titles has no accented letter at all.
const char* const kUntranslatedFonts[] = {"Westwood LET", "Highlight LET"};

class ScriptFacesTest : public testing::TestWithParam<ScriptLetters> {
protected:
    void TearDown() override { InstallFitLanguage(QStringLiteral("en")); }
};

// Each font a window sets a translated text in, in each of its styles, holds
// every letter of the languages its script draws.
TEST_P(ScriptFacesTest, EachFaceThatDrawsATranslatedTextHoldsEveryLetterOfItsScript) {
    const ScriptLetters& script = GetParam();
    const QString language = QString::fromLatin1(script.language);
    if (!ShippedLanguages().contains(language))
        GTEST_SKIP() << script.language << " is not shipped";
    ASSERT_EQ(InstallFitLanguage(language), language);
    ASSERT_EQ(platform::ScriptInUse(), script.script);
    std::map<QString, QFont> fonts; // by face and style
    TourTheWindows(
        [&](const QString&, const QWidget& window) {
            QStringList unknown;
            for (const TextPlace& place : ShownTexts(window, unknown)) {
                if (std::find_if(std::begin(kUntranslatedFonts), std::end(kUntranslatedFonts),
                                 [&](const char* f) { return place.font.family() == QLatin1String(f); }) !=
                    std::end(kUntranslatedFonts))
                    continue;
                // The desktop's own font (the level window's OK button) is the
                // player's choice, not ours; where it lacks the script, as
                // Noto Sans lacks Hebrew and Arabic, the desktop's face for
                // the script draws the letters, never a box.
                if (platform::FaceDrawing(place.font).isEmpty()) {
                    const QStringList boxes = Boxes(place.font, place.text);
                    EXPECT_TRUE(boxes.isEmpty())
                        << place.name.toStdString() << " \"" << place.text.toStdString()
                        << "\" in the desktop's font: boxes for "
                        << boxes.join(QStringLiteral(", ")).toStdString();
                    continue;
                }
                const QFontInfo info(place.font);
                fonts[info.family() + QLatin1Char(' ') + info.styleName()] = place.font;
            }
        },
        [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    EXPECT_GE(fonts.size(), 5u);
    for (const auto& [face, font] : fonts) {
        const QStringList missing = Missing(font, QString::fromUtf8(script.letters));
        EXPECT_TRUE(missing.isEmpty())
            << face.toStdString() << " lacks " << missing.join(QStringLiteral(", ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFacesTest, testing::ValuesIn(kScriptLetters),
                         [](const testing::TestParamInfo<ScriptLetters>& info) {
                             return std::string(info.param.language);
                         });

// Without a script's face (a desktop that did not install the recommended
// packages) the windows keep the layout's Latin face, and every letter it
// lacks comes from a face of the desktop that has it, never a box. The layout
// fonts that a script face stands in for are tried in their Latin faces.
TEST_P(FacesTest, WithoutTheScriptsFacesEveryCharacterIsStillDrawn) {
    ASSERT_EQ(installed, GetParam()) << "the language did not install";
    QStringList faults;
    TourTheWindows(
        [&](const QString& state, const QWidget& window) {
            QStringList unknown;
            for (const TextPlace& place : ShownTexts(window, unknown)) {
                for (const platform::ScriptFace& row : platform::ScriptFaces()) {
                    if (row.script != platform::ScriptInUse() ||
                        place.font.family() != QLatin1String(row.face))
                        continue;
                    QFont latin = place.font;
                    latin.setFamily(QString::fromLatin1(row.name));
                    const QStringList boxes = Boxes(latin, place.text);
                    if (!boxes.isEmpty())
                        faults << QStringLiteral("[%1] %2 \"%3\" in %4: boxes for %5 (%6)")
                                      .arg(GetParam(), place.name, place.text, QString::fromLatin1(row.name),
                                           boxes.join(QStringLiteral(", ")), state);
                }
            }
        },
        [&](const QString& fault) { faults << fault; });
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The start-up looks up every font the windows will draw in while the title
// animation plays (ui/startup/main.cpp), so that no window waits for the
// desktop's font configuration later; a font missing from that list costs a
// window or a click tens of milliseconds on a desktop with many faces.
TEST_P(FacesTest, EveryFontTheWindowsDrawInIsLookedUpAhead) {
    ASSERT_EQ(installed, GetParam()) << "the language did not install";
    const std::vector<QFont> ahead = WindowFonts();
    QStringList faults;
    TourTheWindows(
        [&](const QString& state, const QWidget& window) {
            QStringList unknown;
            for (const TextPlace& place : ShownTexts(window, unknown)) {
                const QFont& f = place.font;
                const bool found = std::any_of(ahead.begin(), ahead.end(), [&](const QFont& a) {
                    return a.family() == f.family() && qFuzzyCompare(a.pointSizeF(), f.pointSizeF()) &&
                           a.bold() == f.bold() && a.italic() == f.italic();
                });
                if (!found)
                    faults << QStringLiteral("[%1] %2 in %3 (%4)")
                                  .arg(GetParam(), place.name, f.toString(), state);
            }
        },
        [&](const QString& fault) { faults << fault; });
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The check sees a missing letter: the face behind the tall titles has none
// of the accented letters, nor does a face know a script it was not made for.
// The glyphs `font` draws `text` with, as Qt shapes it.
QList<quint32> Glyphs(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

bool JoinsInArabic(char32_t c) {
    // The letters that take another shape beside their neighbours: all of
    // U+0626..U+064A but those that join on the right only and the hamza.
    static const std::u32string rightOnly = U"\u0621\u0622\u0623\u0624\u0625\u0627\u0629\u062F"
                                            U"\u0630\u0631\u0632\u0648\u0649";
    return c >= 0x0626 && c <= 0x064A && rightOnly.find(c) == std::u32string::npos &&
           !(c >= 0x063B && c <= 0x0640);
}

// Arabic is drawn joined, as it is written: a word of letters that join is
// shaped into their joined forms by its face, not drawn letter by letter in
// their forms standing alone, which no reader of Arabic accepts.
TEST(Faces, ArabicWordsAreDrawnJoined) {
    if (!ShippedLanguages().contains(QStringLiteral("ar")))
        GTEST_SKIP() << "Arabic is not shipped";
    ASSERT_EQ(InstallFitLanguage(QStringLiteral("ar")), QStringLiteral("ar"));
    QStringList faults;
    int words = 0;
    TourTheWindows(
        [&](const QString& state, const QWidget& window) {
            QStringList unknown;
            for (const TextPlace& place : ShownTexts(window, unknown)) {
                for (const QString& word : place.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    const std::u32string letters = word.toStdU32String();
                    bool joins = false;
                    for (std::size_t i = 0; i + 1 < letters.size(); ++i)
                        joins = joins || JoinsInArabic(letters[i]);
                    if (!joins)
                        continue;
                    ++words;
                    QList<quint32> alone;
                    for (char32_t c : letters)
                        alone += Glyphs(place.font, QString::fromUcs4(&c, 1));
                    if (Glyphs(place.font, word) == alone)
                        faults << QStringLiteral("%1 \"%2\": \"%3\" is drawn unjoined in %4 (%5)")
                                      .arg(place.name, place.text, word, QFontInfo(place.font).family(),
                                           state);
                }
            }
        },
        [&](const QString& fault) { faults << fault; });
    InstallFitLanguage(QStringLiteral("en"));
    EXPECT_GT(words, 0);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(Faces, TheCheckFindsALetterTheFaceLacks) {
    QFont title(QStringLiteral("Westwood LET"));
    title.setPointSizeF(72);
    EXPECT_FALSE(Missing(title, QStringLiteral("Ä")).isEmpty());
    EXPECT_TRUE(Missing(title, QStringLiteral("KIVRA?")).isEmpty());
    QFont serif(QStringLiteral("Times New Roman"));
    EXPECT_FALSE(Missing(serif, QStringLiteral("\u0E01")).isEmpty()); // a Thai letter
}

} // namespace
} // namespace kivra::test
