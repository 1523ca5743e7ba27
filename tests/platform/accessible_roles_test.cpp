// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Proves that a widget given a role is seen by screen readers in that role,
// that one hidden from review reports itself invisible while it shows on the
// screen, and that an interface made for it before is deleted and replaced,
// not left in use: a screen reader asks through the same
// QAccessible::queryAccessibleInterface as these tests.

#include "platform/AccessibleRoles.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace kivra::platform {
namespace {

struct Case {
    const char* name;
    std::function<void(QWidget*)> mark;
    QAccessible::Role role;
    bool invisible;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// A label showing in its window, as the game's are when they are marked.
class LabelInAWindow {
protected:
    LabelInAWindow() { window.show(); }

    QWidget window;
    QLabel* label = new QLabel(QStringLiteral("K I V R A ?"), &window);
};

class AccessibleRoles : public LabelInAWindow, public testing::TestWithParam<Case> {};

TEST_P(AccessibleRoles, TheWidgetIsSeenInItsRole) {
    const Case& c = GetParam();
    c.mark(label);
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(seen, nullptr);
    ASSERT_TRUE(label->isVisible());
    EXPECT_EQ(seen->role(), c.role);
    EXPECT_EQ(seen->state().invisible, c.invisible);
    // Kept from a review, but not from the tree: its window still holds it.
    EXPECT_EQ(seen->parent(), QAccessible::queryAccessibleInterface(&window));
}

// A name given while a screen reader listens makes the label's interface at
// once; asking for it here does the same.
TEST_P(AccessibleRoles, AnInterfaceMadeBeforeIsDeletedAndReplaced) {
    const Case& c = GetParam();
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(before, nullptr);
    ASSERT_FALSE(before->state().invisible);
    const QAccessible::Id beforeId = QAccessible::uniqueId(before);

    c.mark(label);

    EXPECT_EQ(QAccessible::accessibleInterface(beforeId), nullptr) << "the earlier interface is still in use";
    QAccessibleInterface* after = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(QAccessible::uniqueId(after), beforeId);
    EXPECT_EQ(after->role(), c.role);
    EXPECT_EQ(after->state().invisible, c.invisible);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, AccessibleRoles,
    testing::Values(Case{"Decorative", MarkDecorative, QAccessible::StaticText, true},
                    Case{"HiddenStatusBar", [](QWidget* w) { HideFromReview(w, QAccessible::StatusBar); },
                         QAccessible::StatusBar, true},
                    Case{"Notification", [](QWidget* w) { GiveAccessibleRole(w, QAccessible::Notification); },
                         QAccessible::Notification, false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A widget marked a second time, in another role or with another visibility:
// a screen reader must meet it as the second mark says, not through the
// interface made for the first.
struct Remark {
    const char* name;
    std::function<void(QWidget*)> first;
    std::function<void(QWidget*)> second;
    QAccessible::Role role;
    bool invisible;
};

void PrintTo(const Remark& c, std::ostream* os) {
    *os << c.name;
}

class AccessibleRolesRemarked : public LabelInAWindow, public testing::TestWithParam<Remark> {};

TEST_P(AccessibleRolesRemarked, TheSecondMarkIsWhatIsSeen) {
    const Remark& c = GetParam();
    c.first(label);
    // Asked for at once, as a screen reader listening asks.
    ASSERT_NE(QAccessible::queryAccessibleInterface(label), nullptr);

    c.second(label);

    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->role(), c.role);
    EXPECT_EQ(seen->state().invisible, c.invisible);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, AccessibleRolesRemarked,
    testing::Values(
        Remark{"StatusBarThenNotification", [](QWidget* w) { HideFromReview(w, QAccessible::StatusBar); },
               [](QWidget* w) { GiveAccessibleRole(w, QAccessible::Notification); },
               QAccessible::Notification, false},
        Remark{"NotificationThenDecorative",
               [](QWidget* w) { GiveAccessibleRole(w, QAccessible::Notification); }, MarkDecorative,
               QAccessible::StaticText, true},
        Remark{"ShownThenHiddenInOneRole", [](QWidget* w) { GiveAccessibleRole(w, QAccessible::StatusBar); },
               [](QWidget* w) { HideFromReview(w, QAccessible::StatusBar); }, QAccessible::StatusBar, true},
        Remark{"HiddenThenShownInOneRole", [](QWidget* w) { HideFromReview(w, QAccessible::StatusBar); },
               [](QWidget* w) { GiveAccessibleRole(w, QAccessible::StatusBar); }, QAccessible::StatusBar,
               false}),
    [](const testing::TestParamInfo<Remark>& info) { return std::string(info.param.name); });

TEST(AccessibleRolesOnce, MarkingAgainKeepsTheInterfaceAndNoWidgetIsNeeded) {
    QLabel label(QStringLiteral("KIVRA"));
    label.show();
    MarkDecorative(&label);
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(&label);
    const QAccessible::Id firstId = QAccessible::uniqueId(first);
    MarkDecorative(&label);
    EXPECT_EQ(QAccessible::accessibleInterface(firstId), first);
    MarkDecorative(nullptr);
    HideFromReview(nullptr, QAccessible::StatusBar);
}

} // namespace
} // namespace kivra::platform
