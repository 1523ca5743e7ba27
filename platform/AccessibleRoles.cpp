// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace kivra::platform {

namespace {

// The role a widget was given, whether a review passes over it, and whether
// its children are listed topmost first.
constexpr auto kRoleProperty = "kivraAccessibleRole";
constexpr auto kHiddenProperty = "kivraHiddenFromReview";
constexpr auto kTopmostFirstProperty = "kivraTopmostFirst";

struct Seen {
    QAccessible::Role role;
    bool hidden;
    bool topmostFirst;
    bool operator==(const Seen&) const = default;
};

// A widget as it stands in the accessibility tree, in the role it was given;
// one hidden from review never reports itself visible.
class RoleInterface final : public QAccessibleWidget {
public:
    RoleInterface(QWidget* widget, Seen seen) : QAccessibleWidget(widget, seen.role), seen_(seen) {}

    Seen HowSeen() const { return seen_; }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (seen_.hidden)
            state.invisible = true;
        return state;
    }

    // Qt lists a widget's children bottom first, in the order it paints them.
    QAccessibleInterface* child(int index) const override {
        return QAccessibleWidget::child(seen_.topmostFirst ? childCount() - 1 - index : index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int fromBottom = QAccessibleWidget::indexOfChild(child);
        return !seen_.topmostFirst || fromBottom < 0 ? fromBottom : childCount() - 1 - fromBottom;
    }

private:
    Seen seen_;
};

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoleInterface(widget, Seen{static_cast<QAccessible::Role>(role.toInt()),
                                          widget->property(kHiddenProperty).toBool(),
                                          widget->property(kTopmostFirstProperty).toBool()});
}

void SetRole(QWidget* widget, Seen seen) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    (void)factoryInstalled;
    if (!widget)
        return;
    widget->setProperty(kRoleProperty, static_cast<int>(seen.role));
    widget->setProperty(kHiddenProperty, seen.hidden);
    widget->setProperty(kTopmostFirstProperty, seen.topmostFirst);
    // An interface made before the role was given (giving the widget its
    // name makes one when a screen reader listens) would go on being used:
    // drop it, so that the next question makes the one given here.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    const auto* ours = dynamic_cast<RoleInterface*>(made);
    if (made && !(ours && ours->HowSeen() == seen))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void GiveAccessibleRole(QWidget* widget, QAccessible::Role role) {
    SetRole(widget, Seen{role, false, false});
}

void HideFromReview(QWidget* widget, QAccessible::Role role) {
    SetRole(widget, Seen{role, true, false});
}

void ListChildrenTopmostFirst(QWidget* window) {
    // Client is the role Qt itself gives a plain window.
    SetRole(window, Seen{QAccessible::Client, false, true});
}

void MarkDecorative(QWidget* widget) {
    HideFromReview(widget, QAccessible::StaticText);
}

} // namespace kivra::platform
