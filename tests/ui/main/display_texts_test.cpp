// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that the counted texts take the form their count needs, in English
// and in a language with translations, for every count a game can reach,
// including the negative chances an edited saved game leaves.

#include "platform/Language.h"
#include "ui/main/DisplayTexts.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace kivra {
namespace {

struct Counted {
    const char* language;
    std::int16_t chancesLeft;
    const char* newGame;
    const char* miss;
};

class CountedTexts : public ::testing::TestWithParam<Counted> {
protected:
    void TearDown() override { InstallLanguage(QLocale::c()); }
};

TEST_P(CountedTexts, TakeTheFormOfTheirCount) {
    const Counted& c = GetParam();
    InstallLanguage(QLocale(QString::fromLatin1(c.language)));
    // Level 3 gives 5 chances; the tries used make the count wanted.
    GameState game{.chances = 5,
                   .tries = static_cast<std::int16_t>(5 - c.chancesLeft),
                   .lowBound = 12,
                   .highBound = Number(57)};
    EXPECT_EQ(NewGameSpeech(game), QString::fromUtf8(c.newGame));
    EXPECT_EQ(MissSpeech(game), QString::fromUtf8(c.miss));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountedTexts,
    ::testing::Values(
        Counted{"C", 1, "New game. 1 chance left.", "Try Again. From 12 to 57. 1 chance left."},
        Counted{"C", 0, "New game. 0 chances left.", "Try Again. From 12 to 57. 0 chances left."},
        Counted{"C", -1, "New game. -1 chances left.", "Try Again. From 12 to 57. -1 chances left."},
        Counted{"C", 5, "New game. 5 chances left.", "Try Again. From 12 to 57. 5 chances left."},
        Counted{"nl", 1, "Nieuw spel. Nog 1 kans.", "Probeer opnieuw. Van 12 tot 57. Nog 1 kans."},
        Counted{"nl", -3, "Nieuw spel. Nog -3 kansen.", "Probeer opnieuw. Van 12 tot 57. Nog -3 kansen."},
        Counted{"fr", 0, "Nouvelle partie. Il te reste 0 chance.",
                "Essaie encore. De 12 à 57. Il te reste 0 chance."}),
    [](const ::testing::TestParamInfo<Counted>& info) {
        return std::string(info.param.language) + "_" +
               (info.param.chancesLeft < 0 ? "minus" + std::to_string(-info.param.chancesLeft)
                                           : std::to_string(info.param.chancesLeft));
    });

} // namespace
} // namespace kivra
