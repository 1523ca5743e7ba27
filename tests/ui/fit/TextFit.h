// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a control's text is drawn whole inside the control. The text is
// drawn twice, off screen, exactly as the control draws it (same font, same
// rectangle, same alignment and wrapping): once as the control shows it, cut
// off by the control's edges and by Qt's own clipping, and once with nothing
// cut off on a larger canvas. Ink that the second drawing has and the first
// lacks is text the player does not see.

#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace kivra::test {

// Where and how a control draws its text, in the control's own coordinates.
struct TextPlace {
    const QWidget* control = nullptr;
    QString name; // "window/object", e.g. "kivra/Label1"
    QString text;
    QFont font;
    QRect rect;    // the rectangle the text is laid out in
    int flags = 0; // Qt::AlignmentFlag | Qt::TextFlag, as the control passes them
};

// The place of a control's text; none for a control that shows no text.
// A control of a kind the check does not know is reported in `unknown`, so
// that a new kind of control cannot pass unchecked.
std::optional<TextPlace> PlaceOfText(const QWidget& control, QString* unknown = nullptr);

// The place of every text shown in `window` now, visible controls only.
// The names of controls of unknown kinds are added to `unknown`.
std::vector<TextPlace> ShownTexts(const QWidget& window, QStringList& unknown);

struct TextFit {
    double lostInk = 0; // ink not drawn, in fully inked pixels
    int width = 0;      // the widest line, laid out with nothing cut off
    int room = 0;       // the rectangle's width
    int lines = 0;      // lines the text takes with nothing cut off
    int roomLines = 0;  // whole lines the rectangle holds
    std::vector<int> lineStarts; // where in the text each line begins
    // No ink lost, and the lines no wider than the rectangle: a line laid
    // out wider makes Qt clip at the rectangle and leaves the glyphs touching
    // the control's edge, even where their ink happens to fit. In a window
    // drawn larger than its layout by `scale`, the sliver tolerated below is
    // as much larger each way: the same sliver of the same letter.
    bool Whole(double scale = 1) const;
};

// Less than this much lost ink is the anti-aliased fringe of a glyph that
// brushes the edge, such as the foot of an italic Z at the start of a line:
// a pixel's sliver no player can see. A grave accent or the tail of a p cut
// off loses more.
inline constexpr double kLostInkTolerance = 2.0;

TextFit MeasureText(const TextPlace& place);

// Where the control's drawing of the text puts ink, as the player sees it;
// for checking that the check draws what the control draws.
QRect InkBounds(const TextPlace& place);

// The same text put into the same control, for trying wordings: the control
// keeps its font and rectangle.
TextPlace WithText(TextPlace place, const QString& text);

// One line for a failure or a report: the control, the text, the widths.
QString Describe(const TextPlace& place, const TextFit& fit);

} // namespace kivra::test
