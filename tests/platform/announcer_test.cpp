// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Proves that an announcement reaches a screen reader once, as Orca speaks
// it: from Qt 6.8 on, as an announcement event of the window with the news;
// before, in the shape Orca 43 speaks once and without a role word (a
// notification inside a status bar that starts showing, named with the news,
// hidden again at once). Either way it leaves the window's pixels, keyboard
// focus and focus order exactly as they were, and nothing is said when no
// screen reader listens. The e2e screen-reader test hears it.

#include "platform/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace kivra::platform {
namespace {

// Counts the times a widget starts showing and stops, which is what the
// accessibility bridge turns into Orca's showing events; the offscreen
// screen of the tests has no bridge of its own.
class ShowCounter : public QObject {
public:
    int shown = 0;
    int hidden = 0;
    QStringList namesShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shown;
            namesShown << static_cast<QWidget*>(watched)->accessibleName();
        } else if (event->type() == QEvent::Hide) {
            ++hidden;
        }
        return false;
    }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
QAccessible::Role RoleOf(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->role() : QAccessible::NoRole;
}
#endif

// A window with two buttons, the second holding the focus, shown on the
// offscreen screen, and an announcer that believes a screen reader listens.
class AnnouncerTest : public testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        first = new QPushButton(QStringLiteral("first"), &window);
        second = new QPushButton(QStringLiteral("second"), &window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.resize(200, 120);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        second->setFocus();
        QApplication::processEvents();
    }

    // Makes the carrier with a first piece of news and watches it from then on.
    QWidget* WatchedCarrier() {
        announcer.Announce(&window, QStringLiteral("first news"));
        QWidget* carrier = Announcer::Carrier(&window);
        if (carrier)
            carrier->installEventFilter(&counter);
        return carrier;
    }

    // The widgets Tab visits, in order, from the window itself.
    std::vector<QWidget*> TabOrder() {
        std::vector<QWidget*> order;
        for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
                order.push_back(w);
        return order;
    }

    QWidget window;
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    ShowCounter counter;
    Announcer announcer{[] { return true; }};
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
TEST_F(AnnouncerTest, NewsShowsOnceAsANotificationInAStatusBar) {
    QWidget* carrier = WatchedCarrier();
    ASSERT_NE(carrier, nullptr);
    announcer.Announce(&window, QStringLiteral("Try Again. From 12 to 57. 7 chances left."));
    EXPECT_EQ(counter.shown, 1);
    EXPECT_EQ(counter.namesShown, QStringList{QStringLiteral("Try Again. From 12 to 57. 7 chances left.")});
    EXPECT_EQ(RoleOf(carrier), QAccessible::Notification);
    ASSERT_NE(carrier->parentWidget(), nullptr);
    EXPECT_EQ(RoleOf(carrier->parentWidget()), QAccessible::StatusBar);
    // Kept from a review of the window, which would read "status bar".
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(carrier->parentWidget())->state().invisible);
    EXPECT_EQ(carrier->parentWidget()->parentWidget(), &window);
    // The bar stays showing so that its carrier can show; the carrier is
    // hidden again at once, so a review of the window finds no old news.
    EXPECT_TRUE(carrier->parentWidget()->isVisible());
    EXPECT_FALSE(carrier->isVisible());
    EXPECT_EQ(counter.hidden, 1);
}

TEST_F(AnnouncerTest, TheSameNewsTwiceIsShownTwice) {
    WatchedCarrier();
    announcer.Announce(&window, QStringLiteral("Invalid Number"));
    announcer.Announce(&window, QStringLiteral("Invalid Number"));
    EXPECT_EQ(counter.namesShown, QStringList(2, QStringLiteral("Invalid Number")));
}

#endif

TEST_F(AnnouncerTest, FocusTabOrderAndPixelsStayAsTheyWere) {
    const std::vector<QWidget*> orderBefore = TabOrder();
    const QImage before = window.grab().toImage();
    announcer.Announce(&window, QStringLiteral("DO YOU WANT TO DEAL AGAIN? Your score is 60. Yes or No."));
    announcer.Announce(&window, QStringLiteral("5"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_EQ(TabOrder(), orderBefore);
    EXPECT_EQ(window.grab().toImage(), before);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QWidget* carrier = Announcer::Carrier(&window);
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(carrier->parentWidget()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(carrier->parentWidget()->geometry().isEmpty());
#else
    EXPECT_TRUE(window.findChildren<QWidget*>().size() == 2) << "the announcement left a widget behind";
#endif
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// One carrier a window: each window's news is read as that window's.
TEST_F(AnnouncerTest, EachWindowHasItsOwnCarrier) {
    QWidget other;
    other.show();
    announcer.Announce(&window, QStringLiteral("one"));
    announcer.Announce(&other, QStringLiteral("two"));
    announcer.Announce(&window, QStringLiteral("three"));
    ASSERT_NE(Announcer::Carrier(&window), nullptr);
    ASSERT_NE(Announcer::Carrier(&other), nullptr);
    EXPECT_NE(Announcer::Carrier(&window), Announcer::Carrier(&other));
    EXPECT_EQ(window.findChildren<QWidget*>().size(), 4); // two buttons, the bar, its carrier
}

TEST_F(AnnouncerTest, NothingIsMadeWithoutAScreenReader) {
    Announcer unheard([] { return false; });
    unheard.Announce(&window, QStringLiteral("Try Again"));
    EXPECT_EQ(Announcer::Carrier(&window), nullptr);
}

TEST_F(AnnouncerTest, EmptyNewsOrNoWindowSaysNothing) {
    WatchedCarrier();
    announcer.Announce(&window, QString());
    announcer.Announce(nullptr, QStringLiteral("Try Again"));
    EXPECT_EQ(counter.shown, 0);
}

#else
// Every announcement event sent, as the accessibility bridge receives it: the
// window it belongs to and its text.
struct Announcement {
    QObject* window;
    QString text;
    bool operator==(const Announcement&) const = default;
};
std::vector<Announcement> announced;

void RecordAnnouncement(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Announcement)
        announced.push_back({event->object(), static_cast<QAccessibleAnnouncementEvent*>(event)->message()});
}

// The offscreen screen has no bridge: the events go to the recorder instead.
class AnnouncementEventTest : public AnnouncerTest {
protected:
    void SetUp() override {
        AnnouncerTest::SetUp();
        announced.clear();
        QAccessible::installUpdateHandler(&RecordAnnouncement);
        QAccessible::setActive(true);
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
    }
};

TEST_F(AnnouncementEventTest, EachNewsIsAnnouncedOnceAsItsWindows) {
    QWidget other;
    other.show();
    announcer.Announce(&window, QStringLiteral("Invalid Number"));
    announcer.Announce(&other, QStringLiteral("Try Again. From 12 to 57. 7 chances left."));
    announcer.Announce(&window, QStringLiteral("Invalid Number"));
    const std::vector<Announcement> expected{
        {&window, QStringLiteral("Invalid Number")},
        {&other, QStringLiteral("Try Again. From 12 to 57. 7 chances left.")},
        {&window, QStringLiteral("Invalid Number")}};
    EXPECT_EQ(announced, expected);
    EXPECT_EQ(Announcer::Carrier(&window), nullptr);
}

TEST_F(AnnouncementEventTest, NothingIsSaidWithoutAScreenReaderOrWithoutNews) {
    Announcer unheard([] { return false; });
    unheard.Announce(&window, QStringLiteral("Try Again"));
    announcer.Announce(&window, QString());
    announcer.Announce(nullptr, QStringLiteral("Try Again"));
    EXPECT_TRUE(announced.empty());
}
#endif

} // namespace
} // namespace kivra::platform
