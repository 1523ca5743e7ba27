// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CaptionButton.h"

#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kivra {

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown())
        area.translate(1, 1);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(area, flags, text());
    // A dotted frame round the caption marks the focus plainly enough to
    // play from the keyboard.
    if (hasFocus() && !text().isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(painter.boundingRect(area, flags, text()).adjusted(-3, -1, 2, 0));
    }
}

} // namespace kivra
