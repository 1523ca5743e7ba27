// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Look.h"

#include "ui/Twips.h"

#include "platform/Fonts.h"

#include <QAbstractButton>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QStyle>

namespace kivra {

QFont LayoutFont(const FontLook& look) {
    return platform::GameFont(look.family, look.points, look.bold, look.italic);
}

std::vector<QFont> WindowFonts() {
    std::vector<QFont> fonts;
    for (const FontLook& look : {kCommandFont, kEndOfGameFont, kKeyFont, kKeyOneFont, kChancesCaptionFont,
                                 kChancesDisplayFont, kEntryDisplayFont, kRangeDisplayFont, kTallTitleFont,
                                 kShortTitleFont, kBalloonFont, kLevelOptionFont, kLevelChancesFont,
                                 kTitleFont, kBalloonPromptFont, kBalloonAfterYesFont, kEntryPromptFont})
        fonts.push_back(LayoutFont(look));
    fonts.push_back(QGuiApplication::font());
    return fonts;
}

void FillBackground(QWidget* widget, quint32 bgr) {
    // A button paints its background in the button role, other widgets in
    // the window role; the widget's own role is the one that shows.
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), ColorFromBgr(bgr));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColor(QWidget* widget, quint32 bgr) {
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), ColorFromBgr(bgr));
    widget->setPalette(palette);
}

namespace {

bool RightToLeft(const QWidget* window) {
    return window && window->layoutDirection() == Qt::RightToLeft;
}

} // namespace

void PlaceControl(QWidget* control, const QRect& place, const QRect& keepsOrderIn) {
    const QWidget* window = control->parentWidget();
    if (!RightToLeft(window)) {
        control->setGeometry(place);
        return;
    }
    if (keepsOrderIn.isValid()) {
        const QRect group = QStyle::visualRect(Qt::RightToLeft, window->rect(), keepsOrderIn);
        control->setGeometry(place.translated(group.left() - keepsOrderIn.left(), 0));
        return;
    }
    control->setGeometry(QStyle::visualRect(Qt::RightToLeft, window->rect(), place));
}

void ResizeControl(QWidget* control, const QSize& size) {
    const QWidget* window = control->parentWidget();
    if (!RightToLeft(window)) {
        control->resize(size);
        return;
    }
    // The mirror of a mirrored place is the layout's own place.
    QRect place = QStyle::visualRect(Qt::RightToLeft, window->rect(), control->geometry());
    place.setSize(size);
    control->setGeometry(QStyle::visualRect(Qt::RightToLeft, window->rect(), place));
}

Qt::Alignment LeadingAlignment(const QWidget* window, Qt::Alignment alignment) {
    if (!RightToLeft(window) || (alignment & Qt::AlignAbsolute))
        return alignment;
    // A label aligns by its text's own direction unless told the side
    // absolutely: digits alone would stand at the left of a mirrored window.
    const Qt::Alignment vertical = alignment & Qt::AlignVertical_Mask;
    switch ((alignment & Qt::AlignHorizontal_Mask).toInt()) {
    case Qt::AlignLeft:
        return Qt::AlignRight | Qt::AlignAbsolute | vertical;
    case Qt::AlignRight:
        return Qt::AlignLeft | Qt::AlignAbsolute | vertical;
    default:
        return alignment;
    }
}

QLabel* MakeLabel(QWidget* parent, const LabelLayout& layout) {
    auto* label = new QLabel(layout.caption, parent);
    label->setObjectName(QString::fromLatin1(layout.name));
    PlaceControl(label, layout.place);
    label->setFont(LayoutFont(layout.font));
    SetTextColor(label, layout.textBgr);
    if (layout.backBgr)
        FillBackground(label, *layout.backBgr);
    // Text stands at the top of its box and wraps at blanks; what runs past
    // the box's bottom is cut off. A label never grows to its text, so that
    // no text can push another control aside; the fit tests (tests/ui/fit)
    // hold every text to its box in every language, but for the few cuts
    // that English itself makes, which they list with the reason.
    label->setAlignment(LeadingAlignment(parent, layout.alignment | Qt::AlignTop));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setVisible(layout.shown);
    return label;
}

void PlaceButton(QAbstractButton* button, const ButtonLayout& layout) {
    button->setText(layout.caption);
    button->setObjectName(QString::fromLatin1(layout.name));
    PlaceControl(button, layout.place, layout.keepsOrderIn);
    if (!layout.accessibleName.isEmpty())
        button->setAccessibleName(layout.accessibleName);
    if (layout.font.family)
        button->setFont(LayoutFont(layout.font));
    button->setVisible(layout.shown);
}

} // namespace kivra
