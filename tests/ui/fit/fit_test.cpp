// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the windows show is drawn whole inside its control, in English
// and in every shipped language, in every state a text changes in. The few
// texts that English itself cuts off are listed with the reason, and a
// translation may cut off no other.

#include "Languages.h"
#include "QtPrinting.h"
#include "TextFit.h"
#include "TextTour.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace kivra::test {
namespace {

// Cut off in English too, by the layout's own fonts and sizes.
struct KnownCut {
    const char* state; // none: in every state
    const char* control;
    const char* why;
};
const KnownCut kKnownCuts[] = {
    {kFiveRoundsPrompt, "kivra/Label5",
     "only a fifth round's end shrinks the score to 15 pt; a round start that finds five rounds played "
     "shows it at the entry display's 36 pt, too wide for the display"},
    {kFiveRoundsPrompt, "kivra/Label1",
     "likewise the question stays at the balloon's 20.25 pt and needs more lines than the balloon has"},
    {kEditedGameOpened, "kivra/txtfrmto",
     "a saved game edited to the widest numbers its lines may hold shows FROM -32768 TO 32767, wider "
     "than the range display"},
    {kCreditShown, "RA/Label2", "the credit's \"AVO\" is wider than its label, 41 px at 15.75 pt bold"},
    {nullptr, "kivra/Label2",
     "the face standing in for the title's is taller: \"K I V R A ?\" takes six lines of a five-line "
     "label, and the question mark is cut off at the bottom"},
    {nullptr, "kivra/Label3", "likewise for the tall title at the right edge"},
};

const KnownCut* Known(const QString& state, const QString& control) {
    for (const KnownCut& cut : kKnownCuts)
        if ((!cut.state || state == QLatin1String(cut.state)) && control == QLatin1String(cut.control))
            return &cut;
    return nullptr;
}

struct Seen {
    QString state;
    TextPlace place;
    TextFit fit;
};

// The tour in one language: every text shown, measured, and what went wrong
// in driving the windows.
struct TourResult {
    std::vector<Seen> seen;
    QStringList unknownControls;
    QStringList faults;
};

TourResult TourIn(double mainWindowScale = 1) {
    TourResult result;
    // Most states show most texts as the state before did: each text in its
    // control, font and box is drawn and measured once.
    std::map<QString, TextFit> measured;
    TourTheWindows(
        [&](const QString& state, const QWidget& window) {
            for (const TextPlace& place : ShownTexts(window, result.unknownControls)) {
                const QString key = QStringLiteral("%1|%2|%3|%4,%5,%6,%7|%8|%9x%10")
                                        .arg(place.name, place.text, place.font.toString())
                                        .arg(place.rect.x())
                                        .arg(place.rect.y())
                                        .arg(place.rect.width())
                                        .arg(place.rect.height())
                                        .arg(place.flags)
                                        .arg(place.control->width())
                                        .arg(place.control->height());
                auto found = measured.find(key);
                if (found == measured.end())
                    found = measured.emplace(key, MeasureText(place)).first;
                result.seen.push_back({state, place, found->second});
            }
        },
        [&](const QString& fault) { result.faults << fault; }, mainWindowScale);
    return result;
}

// The texts the tour found cut off, but for the known cuts: one line for
// each, however many states show it alike.
QStringList UnknownCuts(const TourResult& tour, double scale = 1) {
    std::map<QString, QStringList> cutStates;
    for (const Seen& s : tour.seen) {
        if (s.fit.Whole(scale) || Known(s.state, s.place.name))
            continue;
        cutStates[Describe(s.place, s.fit)] << s.state;
    }
    QStringList cuts;
    for (const auto& [description, states] : cutStates)
        cuts << QStringLiteral("%1; in %2 state(s), first: %3").arg(description).arg(states.size()).arg(states.front());
    return cuts;
}

class FitTest : public testing::TestWithParam<QString> {
protected:
    void SetUp() override { installed = InstallFitLanguage(GetParam()); }
    void TearDown() override { InstallFitLanguage(QStringLiteral("en")); }
    QString installed;
};

TEST_P(FitTest, EveryShownTextIsDrawnWholeInItsControl) {
    ASSERT_EQ(installed, GetParam()) << "the language did not install";
    const TourResult tour = TourIn();
    EXPECT_TRUE(tour.faults.isEmpty()) << tour.faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tour.unknownControls.isEmpty())
        << "texts in controls the check cannot measure: " << tour.unknownControls.join(u' ').toStdString();
    ASSERT_FALSE(tour.seen.empty());
    for (const QString& cut : UnknownCuts(tour))
        ADD_FAILURE() << "[" << GetParam().toStdString() << "] " << cut.toStdString();
}

// The same at the scales the main window is drawn at as the player resizes
// it: from its smallest through the common desktop sizes to a television's
// full screen. Letters are hinted to whole pixels, so a text's width does not
// grow exactly with the scale; each must still stand whole.
class ScaledFitTest : public testing::TestWithParam<std::tuple<QString, double>> {
protected:
    void SetUp() override { installed = InstallFitLanguage(std::get<0>(GetParam())); }
    void TearDown() override { InstallFitLanguage(QStringLiteral("en")); }
    QString installed;
};

TEST_P(ScaledFitTest, EveryShownTextOfTheMainWindowIsDrawnWholeAtTheScale) {
    const auto& [language, scale] = GetParam();
    ASSERT_EQ(installed, language) << "the language did not install";
    const TourResult tour = TourIn(scale);
    EXPECT_TRUE(tour.faults.isEmpty()) << tour.faults.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(tour.seen.empty());
    for (const QString& cut : UnknownCuts(tour, scale))
        ADD_FAILURE() << "[" << language.toStdString() << " at " << scale << "] " << cut.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledFitTest,
                         testing::Combine(testing::ValuesIn(FitLanguages().toVector()),
                                          testing::Values(0.6, 0.75, 1.25, 1.5, 2.0, 3.0)),
                         [](const testing::TestParamInfo<std::tuple<QString, double>>& info) {
                             return std::get<0>(info.param).toStdString() + "_" +
                                    std::to_string(int(std::get<1>(info.param) * 100));
                         });

// Marks that may not begin a line in any language: closing punctuation,
// Western and East Asian alike (a Chinese or Japanese line never opens with
// its full stop or its exclamation mark).
const QString kNoLineStart = QStringLiteral("!?.,:;)]}\u2026\u3001\u3002\uFF01\uFF1F"
                                            "\uFF0C\uFF1A\uFF1B\uFF09\u300D\u300F");

// A wrapped text breaks where its language allows: Chinese and Japanese
// between characters, the others (Korean too) at a blank or a soft hyphen
// only; and no line opens with a closing mark. A word wider than its line
// cannot keep that rule, but the check above already fails it as cut off.
TEST_P(FitTest, EveryWrappedTextBreaksWhereItsLanguageAllows) {
    ASSERT_EQ(installed, GetParam()) << "the language did not install";
    const bool breaksBetweenCharacters =
        GetParam() == QLatin1String("zh_CN") || GetParam() == QLatin1String("ja");
    const TourResult tour = TourIn();
    QStringList faults;
    for (const Seen& s : tour.seen) {
        const QString& text = s.place.text;
        for (std::size_t i = 1; i < s.fit.lineStarts.size(); ++i) {
            const int at = s.fit.lineStarts[i];
            if (at <= 0 || at >= text.size())
                continue;
            const QChar before = text.at(at - 1);
            if (before == QLatin1Char('\n') || before == QChar::LineSeparator)
                continue;
            const bool atBlank = before.isSpace() || before == QChar(0x00AD);
            // A mark set apart by a blank (the titles' letters stand one a
            // line) is a word of its own.
            if ((!atBlank && kNoLineStart.contains(text.at(at))) || (!breaksBetweenCharacters && !atBlank))
                faults << QStringLiteral("%1 \"%2\" breaks before \"%3\" (%4)")
                              .arg(s.place.name, text, text.mid(at), s.state);
        }
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, FitTest, testing::ValuesIn(FitLanguages().toVector()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

// The list of known cuts stays true: each is still cut off in English, so a
// cut that the layout no longer makes cannot hide a translation's.
TEST(FitKnownCuts, EachKnownCutIsCutInEnglishAndEveryStateIsReached) {
    const TourResult tour = TourIn();
    for (const KnownCut& cut : kKnownCuts) {
        bool shown = false;
        for (const Seen& s : tour.seen) {
            if ((!cut.state || s.state == QLatin1String(cut.state)) &&
                s.place.name == QLatin1String(cut.control)) {
                shown = true;
                EXPECT_FALSE(s.fit.Whole())
                    << "no longer cut off: " << Describe(s.place, s.fit).toStdString();
            }
        }
        EXPECT_TRUE(shown) << cut.control << " shows no text in state: " << (cut.state ? cut.state : "any");
    }
}

// The tour reaches the states it names: in English, what each state shows.
TEST(FitTour, ReachesEveryStateItNames) {
    const TourResult tour = TourIn();
    std::map<QString, QString> shown; // "state|control" -> text
    for (const Seen& s : tour.seen)
        shown[s.state + QLatin1Char('|') + s.place.name] = s.place.text;
    struct Expected {
        const char* state;
        const char* control;
        const char* text;
    };
    const Expected expected[] = {
        {kCreditShown, "KIV/Label2", "BY T "},
        {kCreditShown, "RA/Label2", "AVO"},
        {"level window at the start", "lvls/Label1", "SELECT  LEVEL :"},
        {"level window at the start", "lvls/Label4", " 5 chances"},
        {"level window at the start", "lvls/Command1", "OK..."},
        {"round start", "kivra/txtfrmto", "     FROM 1 TO 100"},
        {"round start", "kivra/Command1", "Change LEVEL"},
        {"round start", "kivra/Label7", "CHANCES"},
        {"invalid number", "kivra/Label1", "Invalid Number"},
        {"miss, widest range", "kivra/Label1", "Try Again"},
        {"round won", "kivra/Label1", "You're Right"},
        {"round lost", "kivra/Label1", "You Lose This Game!!"},
        {"level change", "kivra/txtfrmto", "FROM  0  TO  100"},
        {"prompt after a fifth round won (score 100)", "kivra/Label5", "YOUR SCORE IS 100"},
        {"prompt after a fifth round won (score 100)", "kivra/cmdyes", "YES"},
        {"prompt after a fifth round won (score 100)", "kivra/cmdno", "NO"},
        {"prompt after a fifth round lost", "kivra/Label1", " DO YOU WANT TO DEAL AGAIN?"},
        {"miss while the prompt shows", "kivra/Label1", "Try Again"},
        {"round lost after YES", "kivra/Label1", "You Lose This Game!!"},
        {kEditedGameOpened, "kivra/txtfrmto", "FROM -32768 TO 32767"},
        {kFiveRoundsPrompt, "kivra/Label1", " DO YOU WANT TO DEAL AGAIN?"},
        {kFiveRoundsPrompt, "kivra/Label5", "YOUR SCORE IS 100"},
    };
    EXPECT_TRUE(tour.faults.isEmpty()) << tour.faults.join(QLatin1Char('\n')).toStdString();
    for (const Expected& e : expected) {
        const auto found = shown.find(QLatin1String(e.state) + QLatin1Char('|') + QLatin1String(e.control));
        ASSERT_NE(found, shown.end()) << e.control << " shows nothing in state: " << e.state;
        EXPECT_EQ(found->second.toStdString(), e.text) << e.control << " in state: " << e.state;
    }
    // The widest range is a two-digit lower end below 100.
    const QString widest = shown[QStringLiteral("miss, widest range|kivra/txtfrmto")];
    EXPECT_TRUE(widest.startsWith(QLatin1String("FROM  ")) && widest.endsWith(QLatin1String("  TO  100")) &&
                widest.size() == int(sizeof "FROM  12  TO  100") - 1)
        << widest.toStdString();
}

// The check finds a text that does not fit, in each kind of control, and
// passes a wording that does: the captions and answers a first translation
// might well write.
TEST(FitCheck, CatchesTextsThatOverflowAndPassesOnesThatFit) {
    struct Case {
        const char* state;
        const char* control;
        const char* text;
        bool whole;
    };
    const Case cases[] = {
        {"round start", "kivra/cmdSave", "SPEICHERN", false}, // one word too wide for the button
        {"round start", "kivra/cmdSave", "Sichern", true},
        {"round start", "kivra/Command1", "Stufe wechseln", true},                // wraps at its blank
        {"invalid number", "kivra/Label1", "Du verlierst dieses Spiel!!", false}, // a fourth line
        {"invalid number", "kivra/Label1", "Spiel verloren!!", true},
        {"level window at the start", "lvls/Label1", "STUFE  WÄHLEN :", false}, // wraps, colon lost
        {"level window at the start", "lvls/Label1", "WÄHLE STUFE:", true},
        {"level window at the start", "lvls/Option1", "NIVEAU 1", false}, // beside the indicator
        {"level window at the start", "lvls/Option1", "NIV. 1", true},
        {"prompt after a fifth round won (score 100)", "kivra/cmdno", "NON", false},
        {"prompt after a fifth round won (score 100)", "kivra/cmdno", "NO", true},
    };
    std::set<const Case*> tried;
    TourTheWindows(
        [&](const QString& state, const QWidget& window) {
            QStringList unknown;
            for (const TextPlace& place : ShownTexts(window, unknown)) {
                for (const Case& c : cases) {
                    if (state != QLatin1String(c.state) || place.name != QLatin1String(c.control))
                        continue;
                    tried.insert(&c);
                    const TextPlace candidate = WithText(place, QString::fromUtf8(c.text));
                    const TextFit fit = MeasureText(candidate);
                    EXPECT_EQ(fit.Whole(), c.whole) << Describe(candidate, fit).toStdString();
                }
            }
        },
        [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    EXPECT_EQ(tried.size(), std::size(cases)) << "some controls were not found in their states";
}

// The drawing the check measures is the drawing the control makes: the ink
// of the control painted with its text, less the control painted without it,
// lies where the check's own drawing puts ink, for each kind of control.
TEST(FitCheck, DrawsTheTextWhereTheControlDrawsIt) {
    const char* const controls[] = {"kivra/Label1",   "kivra/txtfrmto", "kivra/Label7",  "kivra/cmdSave",
                                    "kivra/Command1", "lvls/Option2",   "lvls/Command1", "lvls/Label3"};
    QStringList checked;
    TourTheWindows(
        [&](const QString&, const QWidget& window) {
            QStringList unknown;
            for (const TextPlace& place : ShownTexts(window, unknown)) {
                if (checked.contains(place.name) ||
                    std::find_if(std::begin(controls), std::end(controls), [&](const char* c) {
                        return place.name == QLatin1String(c);
                    }) == std::end(controls))
                    continue;
                checked << place.name;
                auto* control = const_cast<QWidget*>(place.control);
                const QImage with = control->grab().toImage();
                const QString text = place.text;
                if (auto* label = qobject_cast<QLabel*>(control))
                    label->setText(QString());
                else if (auto* button = qobject_cast<QAbstractButton*>(control))
                    button->setText(QString());
                const QImage without = control->grab().toImage();
                if (auto* label = qobject_cast<QLabel*>(control))
                    label->setText(text);
                else if (auto* button = qobject_cast<QAbstractButton*>(control))
                    button->setText(text);
                QRect drawn;
                for (int y = 0; y < with.height(); ++y)
                    for (int x = 0; x < with.width(); ++x)
                        if (with.pixel(x, y) != without.pixel(x, y))
                            drawn |= QRect(x, y, 1, 1);
                const QRect measured = InkBounds(place);
                ASSERT_FALSE(drawn.isEmpty()) << place.name.toStdString() << " drew no text";
                // A focus frame drawn round a caption is no text; the
                // drawing may differ by a pixel of anti-aliasing.
                EXPECT_LE(std::abs(drawn.left() - measured.left()), 1) << place.name.toStdString();
                EXPECT_LE(std::abs(drawn.right() - measured.right()), 1) << place.name.toStdString();
                EXPECT_LE(std::abs(drawn.top() - measured.top()), 1) << place.name.toStdString();
                EXPECT_LE(std::abs(drawn.bottom() - measured.bottom()), 1) << place.name.toStdString();
            }
        },
        [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    EXPECT_EQ(checked.size(), int(std::size(controls))) << checked.join(u' ').toStdString();
}

} // namespace
} // namespace kivra::test
