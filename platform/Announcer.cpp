// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Announcer.h"

#include "platform/AccessibleRoles.h"

#include <utility>

namespace kivra::platform {

namespace {

// The object name of a window's status bar for news, under which it is found
// again.
constexpr auto kNewsBarName = "kivraNews";

// A widget that takes no room, draws nothing, takes no click and no focus.
class Unseen : public QWidget {
public:
    explicit Unseen(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(0, 0, 0, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

// Shown with the window and never hidden, so that its carrier can show. To a
// screen reader it is a status bar that is never on the screen, so that a
// review of the window does not read out "status bar". Orca speaks its
// carrier all the same: it looks only at the carrier's own showing, and at
// the bar's role.
class NewsBar final : public Unseen {
public:
    explicit NewsBar(QWidget* window) : Unseen(window) {
        setObjectName(QString::fromLatin1(kNewsBarName));
        HideFromReview(this, QAccessible::StatusBar);
        // What Orca speaks as it starts showing. Inside a status bar, Orca
        // says its name alone, without the word "notification" before every
        // piece of news.
        carrier_ = new Unseen(this);
        GiveAccessibleRole(carrier_, QAccessible::Notification);
        carrier_->hide();
        show();
    }
    QWidget* Carrier() const { return carrier_; }

private:
    QWidget* carrier_;
};

NewsBar* FindNewsBar(QWidget* window) {
    // Found by its name as a plain widget, then checked with C++'s own cast:
    // the bar has no meta-object of its own, so Qt cannot tell it from
    // another widget of that name (and Qt 6.8 refuses to try).
    QWidget* found =
        window ? window->findChild<QWidget*>(QString::fromLatin1(kNewsBarName), Qt::FindDirectChildrenOnly)
               : nullptr;
    return dynamic_cast<NewsBar*>(found);
}

} // namespace

Announcer::Announcer(std::function<bool()> listening) : listening_(std::move(listening)) {}

QWidget* Announcer::Carrier(QWidget* window) {
    const NewsBar* bar = FindNewsBar(window);
    return bar ? bar->Carrier() : nullptr;
}

void Announcer::Announce(QWidget* window, const QString& text) {
    // Without a screen reader there is nobody to tell.
    if (!window || text.isEmpty() || !listening_())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The accessibility bus's own announcement, which Orca speaks at once
    // and which leaves nothing behind in the window. Orca 48 no longer
    // speaks a notification that starts showing.
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
#else
    NewsBar* bar = FindNewsBar(window);
    if (!bar)
        bar = new NewsBar(window);
    QWidget* carrier = bar->Carrier();
    // Orca reads the notification's name the moment it starts showing, and
    // speaks nothing when it stops; hidden at once, it is never found again
    // in a review of the window.
    carrier->setAccessibleName(text);
    carrier->show();
    carrier->hide();
#endif
}

} // namespace kivra::platform
