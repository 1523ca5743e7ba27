// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, as a Markdown table, every text the windows show, the room its
// control gives it and its width in each language, from the same tour of the
// windows as the fit test. Run by hand:
//
//   kivra_width_table                      the table, every language
//   kivra_width_table --try CONTROL [--points P] TEXT...
//                                          how each TEXT fits CONTROL
//                                          ("kivra/Label1", "lvls/Option1"),
//                                          at its first font or at P points

#include "Languages.h"
#include "TextFit.h"
#include "TextTour.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

using namespace kivra::test;

namespace {

struct Seen {
    QString state;
    TextPlace place;
    TextFit fit;
};

// Leaves its language installed on return, so a caller that tours several must put back the one it
// wants. Faults in driving the windows go to stderr, which keeps them out of a table redirected
// from stdout, and the tour's results are returned all the same.
std::vector<Seen> TourIn(const QString& language) {
    InstallFitLanguage(language);
    std::vector<Seen> seen;
    TourTheWindows(
        [&](const QString& state, const QWidget& window) {
            // Filled only because ShownTexts asks for it; the names of controls it cannot measure
            // are not reported here.
            QStringList unknown;
            for (const TextPlace& place : ShownTexts(window, unknown))
                seen.push_back({state, place, MeasureText(place)});
        },
        [](const QString& fault) { std::fprintf(stderr, "tour: %s\n", qPrintable(fault)); });
    return seen;
}

// A bare pipe would end the table cell, so "A|B C" becomes `A\|B␣C`, set as code.
QString Cell(const QString& text) {
    QString cell = text;
    cell.replace(QLatin1Char('|'), QStringLiteral("\\|"));
    cell.replace(QLatin1Char(' '), QChar(0x2423)); // blanks shown, as they matter
    return QStringLiteral("`") + cell + QStringLiteral("`");
}

// A text 57 px wide on two lines that does not fit reads "57 px, 2 lines **CUT**"; a single line
// gets no line count.
QString Fits(const TextFit& fit) {
    QString cell = QStringLiteral("%1 px").arg(fit.width);
    if (fit.lines > 1)
        cell += QStringLiteral(", %1 lines").arg(fit.lines);
    if (!fit.Whole())
        cell += QStringLiteral(" **CUT**");
    return cell;
}

// Gathers every language first and prints afterwards, since a row needs the same text from all of
// them. The first language decides which rows there are and their order; a text that only another
// language shows gets no row.
int Table() {
    const QStringList languages = FitLanguages();
    // Texts keyed by state and control, in the order English first shows them.
    std::map<QString, std::map<QString, Seen>> byLanguage;
    std::vector<QString> order;
    for (const QString& language : languages) {
        for (Seen& s : TourIn(language)) {
            const QString key = s.state + QLatin1Char('\n') + s.place.name;
            // Must come before the insert below, which would make every key look already seen.
            // That insert keeps the first entry, so a control met twice in one state stays as
            // first shown.
            if (language == languages.front() && !byLanguage[language].count(key))
                order.push_back(key);
            byLanguage[language].insert({key, s});
        }
    }
    InstallFitLanguage(QStringLiteral("en"));

    std::printf("| Control | Face, size | Room | State (first shown) |");
    for (const QString& language : languages)
        std::printf(" %s |", qPrintable(language));
    std::printf("\n|---|---|---|---|");
    for (qsizetype i = 0; i < languages.size(); ++i)
        std::printf("---|");
    std::printf("\n");
    QStringList printed; // a text shown alike in several states is one row
    for (const QString& key : order) {
        const Seen& english = byLanguage[languages.front()].at(key);
        // The state is left out on purpose: a control with the same text and size in three states
        // gives one row, and every language's cell then comes from the first of them.
        const QString row =
            english.place.name + english.place.text + QString::number(english.place.font.pointSizeF());
        if (printed.contains(row))
            continue;
        printed << row;
        // QFontInfo names the face really used, which may be a substitute for the one the font
        // asks for.
        std::printf("| %s | %s %g pt | %d px, %d line%s | %s |", qPrintable(english.place.name),
                    qPrintable(QFontInfo(english.place.font).family()), english.place.font.pointSizeF(),
                    english.fit.room, english.fit.roomLines, english.fit.roomLines == 1 ? "" : "s",
                    qPrintable(english.state));
        for (const QString& language : languages) {
            const auto& seen = byLanguage[language];
            const auto found = seen.find(key);
            // A translation need not show a text in this control and state, hence find here, where
            // the first language can use at.
            if (found == seen.end())
                std::printf(" (not shown) |");
            else
                std::printf(" %s %s |", qPrintable(Cell(found->second.place.text)),
                            qPrintable(Fits(found->second.fit)));
        }
        std::printf("\n");
    }
    return 0;
}

// Tries the texts on the first showing of the control only. The callback cannot end the tour, so
// `done` makes it pass over the rest; it also decides the exit code, 1 when the control never
// showed a text.
int Try(const QString& control, std::optional<double> points, const QStringList& texts) {
    bool done = false;
    TourTheWindows(
        [&](const QString& state, const QWidget& window) {
            QStringList unknown;
            for (const TextPlace& shown : ShownTexts(window, unknown)) {
                if (shown.name != control || done)
                    continue;
                done = true;
                TextPlace place = shown;
                // Set on the copy before the loop, so every candidate is made from a place that
                // already has the new size.
                if (points)
                    place.font.setPointSizeF(*points);
                std::printf("%s, first shown in: %s\n", qPrintable(control), qPrintable(state));
                for (const QString& text : texts) {
                    const TextPlace tried = WithText(place, text);
                    std::printf("%s\n", qPrintable(Describe(tried, MeasureText(tried))));
                }
            }
        },
        [](const QString& fault) { std::fprintf(stderr, "tour: %s\n", qPrintable(fault)); });
    if (!done)
        std::fprintf(stderr, "no control %s shows a text\n", qPrintable(control));
    return done ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // QApplication picks its platform plugin when constructed, so this must come first. A platform
    // the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kivra::platform::InstallFontSubstitutions();
    QStringList args = QApplication::arguments().mid(1);
    // Needs a control and at least one text: "--try kivra/Label1" alone falls through to the whole
    // table. value(0) gives an empty string when there are no arguments, where at(0) would be out
    // of range.
    if (args.value(0) == QLatin1String("--try") && args.size() >= 3) {
        const QString control = args.at(1);
        args = args.mid(2);
        std::optional<double> points;
        // Counted after the control is removed, so "--points 12" with no text after it is taken as
        // two texts to try.
        if (args.value(0) == QLatin1String("--points") && args.size() >= 3) {
            points = args.at(1).toDouble();
            args = args.mid(2);
        }
        return Try(control, points, args);
    }
    return Table();
}
