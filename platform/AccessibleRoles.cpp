// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace kivra::platform {

namespace {

// The role a widget was given, and whether a review passes over it.
constexpr auto kRoleProperty = "kivraAccessibleRole";
constexpr auto kHiddenProperty = "kivraHiddenFromReview";

// A widget as it stands in the accessibility tree, in the role it was given;
// one hidden from review never reports itself visible.
class RoleInterface final : public QAccessibleWidget {
public:
    RoleInterface(QWidget* widget, QAccessible::Role role, bool hidden)
        : QAccessibleWidget(widget, role), hidden_(hidden) {}

    bool Hidden() const { return hidden_; }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (hidden_)
            state.invisible = true;
        return state;
    }

private:
    bool hidden_;
};

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoleInterface(widget, static_cast<QAccessible::Role>(role.toInt()),
                             widget->property(kHiddenProperty).toBool());
}

void SetRole(QWidget* widget, QAccessible::Role role, bool hidden) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    (void)factoryInstalled;
    if (!widget)
        return;
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    widget->setProperty(kHiddenProperty, hidden);
    // An interface made before the role was given (giving the widget its
    // name makes one when a screen reader listens) would go on being used:
    // drop it, so that the next question makes the one given here.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    const auto* ours = dynamic_cast<RoleInterface*>(made);
    if (made && !(ours && ours->role() == role && ours->Hidden() == hidden))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void GiveAccessibleRole(QWidget* widget, QAccessible::Role role) {
    SetRole(widget, role, false);
}

void HideFromReview(QWidget* widget, QAccessible::Role role) {
    SetRole(widget, role, true);
}

void MarkDecorative(QWidget* widget) {
    HideFromReview(widget, QAccessible::StaticText);
}

} // namespace kivra::platform
