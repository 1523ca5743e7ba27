// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Scene.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kivra {

namespace {

// The room a label leaves its text: inside its border, less its indent,
// which a text at the top left keeps from both the top and the left.
QSize TextRoom(const QLabel& label) {
    const int indent = std::max(0, label.indent());
    return label.contentsRect().size() - QSize(indent, indent);
}

} // namespace

Scene RecordScene(const QWidget& window) {
    Scene scene{window.size(), {}};
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        SceneControl control{child, child->geometry(), child->font()};
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            control.picture = label->pixmap();
            control.frameWidth = label->lineWidth();
            control.indent = label->indent();
            control.room = TextRoom(*label);
        }
        scene.controls.push_back(control);
    }
    return scene;
}

double FitScale(QSize layout, QSize space, double smallest) {
    const double across = double(space.width()) / layout.width();
    const double down = double(space.height()) / layout.height();
    return std::max(smallest, std::min(across, down));
}

QPoint CentredOrigin(QSize layout, QSize space, double scale) {
    const int width = int(std::lround(layout.width() * scale));
    const int height = int(std::lround(layout.height() * scale));
    return QPoint(std::max(0, (space.width() - width) / 2), std::max(0, (space.height() - height) / 2));
}

QRect ScaledPlace(const QRect& place, double scale, QPoint origin) {
    const auto at = [scale](int pixels) { return int(std::lround(pixels * scale)); };
    const int left = at(place.left());
    const int top = at(place.top());
    const int right = at(place.left() + place.width());
    const int bottom = at(place.top() + place.height());
    return QRect(left, top, right - left, bottom - top).translated(origin);
}

namespace {

// A line or distance of the layout at a scale, never below one pixel.
int Pixels(int pixels, double scale) {
    return pixels <= 0 ? pixels : std::max(1, int(std::lround(pixels * scale)));
}

// A control's text at a scale, the control already at its place: its font,
// and a label's border and indent.
void DrawText(const SceneControl& control, double scale) {
    auto* label = qobject_cast<QLabel*>(control.control);
    if (!label) {
        control.control->setFont(FontAtScale(control.font, scale));
        return;
    }
    label->setLineWidth(Pixels(control.frameWidth, scale));
    label->setIndent(Pixels(control.indent, scale));
    // A border and an indent never grow thinner than a pixel, so in a small
    // window they take a little more of a label's room than the scale
    // says; the text grows with the room it keeps.
    double textScale = scale;
    const QSize room = TextRoom(*label);
    if (scale != 1 && control.room.width() > 0 && control.room.height() > 0)
        textScale = std::min({scale, double(room.width()) / control.room.width(),
                              double(room.height()) / control.room.height()});
    label->setFont(FontAtScale(control.font, textScale));
}

void DrawControl(const SceneControl& control, double scale, QPoint origin) {
    const QRect place = ScaledPlace(control.place, scale, origin);
    control.control->setGeometry(place);
    DrawText(control, scale);
    auto* label = qobject_cast<QLabel*>(control.control);
    if (!label || control.picture.isNull())
        return;
    if (scale == 1) {
        label->setPixmap(control.picture);
        return;
    }
    // Drawn for the screen's own pixels, from the drawing where there is one.
    const qreal ratio = label->devicePixelRatioF();
    const QSize pixels = place.size() * ratio;
    QPixmap scaled;
    if (QSvgRenderer drawing(control.drawing); !control.drawing.isEmpty() && drawing.isValid()) {
        scaled = QPixmap(pixels);
        scaled.fill(Qt::transparent);
        QPainter painter(&scaled);
        drawing.render(&painter);
    } else {
        scaled = control.picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    scaled.setDevicePixelRatio(ratio);
    label->setPixmap(scaled);
}

} // namespace

void DrawScene(const Scene& scene, double scale, QPoint origin) {
    for (const SceneControl& control : scene.controls)
        DrawControl(control, scale, origin);
}

void SetScenePoints(Scene& scene, QWidget* control, double points, double scale) {
    for (SceneControl& recorded : scene.controls) {
        if (recorded.control != control)
            continue;
        recorded.font.setPointSizeF(points);
        DrawText(recorded, scale);
        return;
    }
}

void SetSceneDrawing(Scene& scene, QWidget* picture, const QString& drawing) {
    for (SceneControl& recorded : scene.controls)
        if (recorded.control == picture)
            recorded.drawing = drawing;
}

QFont FontAtScale(const QFont& font, double scale) {
    if (scale == 1)
        return font;
    // Capitals, small letters with their ascenders and descenders, and
    // digits: what the layout's texts are made of in every script drawn
    // with Latin-sized letters; a script's own face grows alike.
    static const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789");
    const QFontMetricsF atOne(font);
    const double height = atOne.height() * scale;
    const double width = atOne.horizontalAdvance(sample) * scale;
    QFont scaled = font;
    // Unhinted, the letters keep their shapes' proportions at every size;
    // hinting would fit them to whole pixels differently at each size, a
    // pixel taller or wider here and there than the scale allows.
    scaled.setHintingPreference(QFont::PreferNoHinting);
    double points = font.pointSizeF() * scale;
    // Each step a hundredth smaller; a few steps reach any font's rounding.
    for (int step = 0; step < 30; ++step, points *= 0.99) {
        scaled.setPointSizeF(points);
        const QFontMetricsF metrics(scaled);
        if (metrics.height() <= height && metrics.horizontalAdvance(sample) <= width)
            break;
    }
    return scaled;
}

} // namespace kivra
