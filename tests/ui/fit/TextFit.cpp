// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFit.h"

#include "ui/CaptionButton.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextFormat>
#include <QTextLayout>

#include <cmath>

namespace kivra::test {

namespace {

// A button's own style option is filled by a protected function; a member
// pointer taken through a class that inherits it reaches it lawfully.
struct PushOption : QPushButton {
    static void Fill(const QPushButton& b, QStyleOptionButton* o) { (b.*(&PushOption::initStyleOption))(o); }
};
struct RadioOption : QRadioButton {
    static void Fill(const QRadioButton& b, QStyleOptionButton* o) {
        (b.*(&RadioOption::initStyleOption))(o);
    }
};

QString NameOf(const QWidget& control) {
    return control.window()->objectName() + QLatin1Char('/') + control.objectName();
}

// A plain-text label lays its text out in its contents, less its margin and
// its indent on the side it is aligned to, and passes its alignment, its
// wrapping and its tab expansion to the painter.
TextPlace LabelPlace(const QLabel& label) {
    QRect r = label.contentsRect();
    const int margin = label.margin();
    r.adjust(margin, margin, -margin, -margin);
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth())
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (align & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (align & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (align & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    int flags = int(align) | Qt::TextExpandTabs | Qt::TextForceLeftToRight;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    return {&label, NameOf(label), label.text(), label.font(), r, flags};
}

// The program's caption button centres its caption in the button's contents
// and wraps it at blanks.
TextPlace CaptionPlace(const QPushButton& button) {
    QStyleOptionButton option;
    PushOption::Fill(button, &option);
    const QRect area = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return {&button,       NameOf(button), button.text(),
            button.font(), area,           int(Qt::AlignCenter | Qt::TextWordWrap)};
}

// Qt's own push button centres its caption on one line in its contents.
TextPlace PushButtonPlace(const QPushButton& button) {
    QStyleOptionButton option;
    PushOption::Fill(button, &option);
    const QRect area = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return {&button,       NameOf(button), button.text(),
            button.font(), area,           int(Qt::AlignCenter | Qt::TextShowMnemonic)};
}

// An option button draws its caption on one line, left-aligned beside its
// indicator.
TextPlace RadioPlace(const QRadioButton& button) {
    QStyleOptionButton option;
    RadioOption::Fill(button, &option);
    const QRect area = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    const Qt::Alignment align =
        QStyle::visualAlignment(button.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    return {&button, NameOf(button), button.text(), button.font(), area, int(align) | Qt::TextShowMnemonic};
}

// An image the size of `size`, transparent, with the control's resolution,
// so that a point size gives the same pixels as on the control.
QImage Canvas(QSize size, const QWidget& control) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(qRound(control.logicalDpiX() * 100 / 2.54));
    image.setDotsPerMeterY(qRound(control.logicalDpiY() * 100 / 2.54));
    return image;
}

double Ink(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(line[x]);
    }
    return sum / 255.0;
}

} // namespace

std::optional<TextPlace> PlaceOfText(const QWidget& control, QString* unknown) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty())
            return std::nullopt;
        if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text())) {
            if (unknown)
                *unknown = NameOf(control) + QStringLiteral(" (rich text)");
            return std::nullopt;
        }
        return LabelPlace(*label);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        if (button->text().isEmpty())
            return std::nullopt;
        if (dynamic_cast<const CaptionButton*>(button))
            return CaptionPlace(*static_cast<const QPushButton*>(button));
        if (const auto* radio = qobject_cast<const QRadioButton*>(button))
            return RadioPlace(*radio);
        if (const auto* push = qobject_cast<const QPushButton*>(button))
            return PushButtonPlace(*push);
        if (unknown)
            *unknown = NameOf(control) + QStringLiteral(" (") +
                       QString::fromLatin1(control.metaObject()->className()) + QLatin1Char(')');
    }
    return std::nullopt;
}

std::vector<TextPlace> ShownTexts(const QWidget& window, QStringList& unknown) {
    std::vector<TextPlace> shown;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        QString kind;
        if (std::optional<TextPlace> place = PlaceOfText(*control, &kind))
            shown.push_back(*place);
        else if (!kind.isEmpty())
            unknown << kind;
    }
    return shown;
}

bool TextFit::Whole(double scale) const {
    const double larger = std::max(1.0, scale);
    return lostInk < kLostInkTolerance * larger * larger && width <= room;
}

namespace {

// As the control shows it: cut off at the control's edges, and at the
// rectangle wherever Qt's layout of the text does not fit it.
QImage Shown(const TextPlace& place) {
    QImage shown = Canvas(place.control->size(), *place.control);
    QPainter painter(&shown);
    painter.setFont(place.font);
    painter.setPen(Qt::black);
    painter.drawText(place.rect, place.flags, place.text);
    return shown;
}

} // namespace

QRect InkBounds(const TextPlace& place) {
    const QImage shown = Shown(place);
    QRect bounds;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qAlpha(shown.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TextFit MeasureText(const TextPlace& place) {
    const QWidget& control = *place.control;
    const QSize size = control.size();
    const QImage shown = Shown(place);

    // With nothing cut off, on a canvas with room all round.
    const QFontMetrics metrics(place.font, &shown);
    const QRect laidOut = metrics.boundingRect(place.rect, place.flags | Qt::TextDontClip, place.text);
    const int pad = 2 * metrics.height() + 2 * metrics.maxWidth();
    const QRect all = laidOut.united(QRect(QPoint(0, 0), size)).adjusted(-pad, -pad, pad, pad);
    QImage whole = Canvas(all.size(), control);
    {
        QPainter painter(&whole);
        painter.translate(-all.topLeft());
        painter.setFont(place.font);
        painter.setPen(Qt::black);
        painter.drawText(place.rect, place.flags | Qt::TextDontClip, place.text);
    }

    // KIVRA_FIT_DUMP names a folder that receives both drawings of each
    // text measured, to see what a failure cut off.
    if (const QString dump = qEnvironmentVariable("KIVRA_FIT_DUMP"); !dump.isEmpty()) {
        const QString stem = dump + QLatin1Char('/') +
                             QString(place.name).replace(QLatin1Char('/'), QLatin1Char('-')) +
                             QLatin1Char('-') + QString::number(qHash(place.text), 16);
        shown.save(stem + QStringLiteral("-shown.png"));
        whole.save(stem + QStringLiteral("-whole.png"));
    }

    TextFit fit;
    fit.lostInk = std::max(0.0, Ink(whole) - Ink(shown));
    fit.width = laidOut.width();
    fit.room = place.rect.width();
    // Lines as Qt lays them out: at blanks when the control wraps, at line
    // breaks always.
    QTextLayout layout(QString(place.text).replace(QLatin1Char('\n'), QChar::LineSeparator), place.font,
                       &whole);
    QTextOption option(Qt::Alignment(place.flags & Qt::AlignHorizontal_Mask));
    option.setWrapMode((place.flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double bottom = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(place.rect.width());
        bottom += line.height();
        ++fit.lines;
        fit.lineStarts.push_back(line.textStart());
    }
    layout.endLayout();
    // A box a little lower than a line of its font still shows one line
    // whole when the ink fits, as the keypad's digits do.
    const double lineHeight = fit.lines > 0 ? bottom / fit.lines : metrics.height();
    fit.roomLines = std::max(1, int((place.rect.height() + 0.5) / lineHeight));
    return fit;
}

TextPlace WithText(TextPlace place, const QString& text) {
    place.text = text;
    return place;
}

QString Describe(const TextPlace& place, const TextFit& fit) {
    return QStringLiteral("%1 \"%2\" (%3 %4 pt): %5 px wide in %6 px, %7 line(s) in %8, %9 px of ink cut off")
        .arg(place.name, place.text, QFontInfo(place.font).family(), QString::number(place.font.pointSizeF()))
        .arg(fit.width)
        .arg(fit.room)
        .arg(fit.lines)
        .arg(fit.roomLines)
        .arg(fit.lostInk, 0, 'f', 1);
}

} // namespace kivra::test
