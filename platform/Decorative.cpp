// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Decorative.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace kivra::platform {

namespace {

constexpr auto kDecorativeProperty = "kivraDecorative";

// A widget as it stands in the accessibility tree, but never showing to a
// screen reader.
class DecorativeInterface final : public QAccessibleWidget {
public:
    explicit DecorativeInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* DecorativeFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(kDecorativeProperty).toBool())
        return new DecorativeInterface(widget);
    return nullptr;
}

} // namespace

void MarkDecorative(QWidget* widget) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(DecorativeFactory);
        return true;
    }();
    (void)factoryInstalled;
    if (!widget)
        return;
    widget->setProperty(kDecorativeProperty, true);
    // An interface made before the mark (giving the widget its name makes
    // one when a screen reader listens) would go on being used: drop it, so
    // that the next question makes the decorative one.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && !dynamic_cast<DecorativeInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace kivra::platform
