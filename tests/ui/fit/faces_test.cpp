// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every character of every text is drawn by the face the program maps the
// control's font to, never by a fallback face that happens to have it: in
// each language, for the characters each text actually uses; and each face
// that draws a translated text holds every letter of the shipped languages.

#include "Languages.h"
#include "QtPrinting.h"
#include "TextFit.h"
#include "TextTour.h"

#include "platform/Fonts.h"

#include <QFontInfo>
#include <QRawFont>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace kivra::test {
namespace {

// The free face that stands in for a layout's font name, or none when the
// name is not in the table (the desktop's own font of the OK button).
QString MappedFace(const QFont& font) {
    for (const platform::FontSubstitution& s : platform::FontSubstitutions())
        if (font.family() == QLatin1String(s.name))
            return QString::fromLatin1(s.face);
    return QString();
}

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
                const QString face = QFontInfo(place.font).family();
                const QString mapped = MappedFace(place.font);
                if (!mapped.isEmpty() && face != mapped)
                    faults << QStringLiteral("[%1] %2 \"%3\": font \"%4\" is drawn in %5, not in %6 (%7)")
                                  .arg(GetParam(), place.name, place.text, place.font.family(), face, mapped,
                                       state);
                const QStringList missing = Missing(place.font, place.text);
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

// The letters the shipped languages write with beyond English.
const char kLanguageLetters[] = "äöüßÄÖÜ"               // German
                                "éèêàçœÉÈÊÀÇëïîôûÂÎÔÛŒ" // French
                                "ñ¡¿ÑáíóúÁÍÓÚ"          // Spanish
                                "àèìòùÌÒÙ"              // Italian
                                "ëïËÏ"                  // Dutch
                                "ãõáíóúçâêôÃÕÁÍÓÚÇÂÊÔ"; // Brazilian Portuguese

// The faces of the titles draw the name KIVRA only, which no language
// translates; the face behind the tall titles has no accented letter at all.
const char* const kUntranslatedFonts[] = {"Westwood LET", "Highlight LET"};

// Each font a window sets a text in, in each of its styles, holds every
// letter of the shipped languages, so that any wording a translator picks
// can be drawn; the per-text check above says which ones are in use.
TEST(Faces, EachFaceThatDrawsATranslatedTextHoldsEveryLetterOfTheLanguages) {
    std::map<QString, QFont> fonts; // by face and style
    TourTheWindows(
        [&](const QString&, const QWidget& window) {
            QStringList unknown;
            for (const TextPlace& place : ShownTexts(window, unknown)) {
                if (std::find_if(std::begin(kUntranslatedFonts), std::end(kUntranslatedFonts),
                                 [&](const char* f) { return place.font.family() == QLatin1String(f); }) !=
                    std::end(kUntranslatedFonts))
                    continue;
                const QFontInfo info(place.font);
                fonts[info.family() + QLatin1Char(' ') + info.styleName()] = place.font;
            }
        },
        [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    EXPECT_GE(fonts.size(), 7u);
    for (const auto& [face, font] : fonts) {
        const QStringList missing = Missing(font, QString::fromUtf8(kLanguageLetters));
        EXPECT_TRUE(missing.isEmpty())
            << face.toStdString() << " lacks " << missing.join(QStringLiteral(", ")).toStdString();
    }
}

// The check sees a missing letter: the face behind the tall titles has none
// of the accented letters, nor does a face know a script it was not made for.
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
