// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The windows give their labels as rows of a table; one row says
// where a label stands, how it looks and whether it shows at start, so each
// row can be checked against the layout at a glance.

#include <QFont>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>

class QLabel;
class QWidget;

namespace kivra {

struct LabelLayout {
    const char* name;
    QString caption;
    QRect place; // logical pixels, written with twips(left, top, width, height)
    quint32 textBgr;
    std::optional<quint32> backBgr; // none: transparent, the window shows through
    const char* family;
    double points;
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool shown = true;
};

QLabel* MakeLabel(QWidget* parent, const LabelLayout& layout);

// A window or control filled with one colour behind its children.
void FillBackground(QWidget* widget, quint32 bgr);

// A text colour for a control, leaving its other colours to its parent.
void SetTextColor(QWidget* widget, quint32 bgr);

QFont LayoutFont(const char* family, double points, bool bold, bool italic);

} // namespace kivra
