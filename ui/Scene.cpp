// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Scene.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kivra {

Scene RecordScene(const QWidget& window) {
    Scene scene{window.size(), {}};
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        SceneControl control{child, child->geometry(), child->font().pointSizeF()};
        if (const auto* label = qobject_cast<const QLabel*>(child))
            control.picture = label->pixmap();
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

void DrawControl(const SceneControl& control, double scale, QPoint origin) {
    QWidget* widget = control.control;
    const QRect place = ScaledPlace(control.place, scale, origin);
    widget->setGeometry(place);
    if (control.points > 0 && widget->font().pointSizeF() != control.points * scale) {
        QFont font = widget->font();
        font.setPointSizeF(control.points * scale);
        widget->setFont(font);
    }
    if (control.picture.isNull())
        return;
    auto* label = static_cast<QLabel*>(widget);
    if (scale == 1) {
        label->setPixmap(control.picture);
        return;
    }
    // Drawn from the sharpest picture there is, for the screen's own pixels.
    const qreal ratio = widget->devicePixelRatioF();
    QPixmap scaled = control.picture.scaled(place.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
        recorded.points = points;
        QFont font = control->font();
        font.setPointSizeF(points * scale);
        control->setFont(font);
        return;
    }
}

} // namespace kivra
