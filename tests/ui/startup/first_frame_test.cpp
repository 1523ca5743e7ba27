// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the start-up has painted its whole first frame once before
// it is shown, so that the slow first painting (fonts, style) is over before
// the window stands on the screen, and it is drawn as soon as it is mapped.

#include "FakeServices.h"
#include "TitleTicks.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/LeftTitleWindow.h"
#include "ui/startup/LevelWindow.h"
#include "ui/startup/StartUp.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace kivra {
namespace {

using platform::FakeServices;

// Records every widget painted and, at each window's first show, which of
// the widgets it would show had not been painted yet.
struct FirstFrameLog : QObject {
    QSet<const QWidget*> painted;
    std::map<QString, QStringList> unpaintedAtShow; // by the window's object name

    FirstFrameLog() { qApp->installEventFilter(this); }
    ~FirstFrameLog() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        if (event->type() == QEvent::Paint)
            painted.insert(widget);
        if (event->type() == QEvent::Show && widget->isWindow() &&
            !unpaintedAtShow.count(widget->objectName()))
            unpaintedAtShow[widget->objectName()] = Unpainted(*widget);
        return false;
    }

    // The window and each of its widgets that stand in it and are not hidden,
    // by object name, that have had no paint event yet.
    QStringList Unpainted(const QWidget& window) const {
        QStringList missing;
        if (!painted.contains(&window))
            missing << QStringLiteral("the window itself");
        const QRect inside = window.rect();
        for (const QWidget* child : window.findChildren<QWidget*>()) {
            const bool shown = child->isVisibleTo(&window);
            const QRect place(child->mapTo(&window, QPoint(0, 0)), child->size());
            if (shown && place.intersects(inside) && !painted.contains(child))
                missing << child->objectName() + QStringLiteral(" (") + child->metaObject()->className() +
                               QStringLiteral(")");
        }
        return missing;
    }
};

TEST(FirstFrame, EveryStartUpWindowHasPaintedAllItShowsBeforeItIsShown) {
    // Proves that no window of a whole start-up, from the title animation
    // through the level window to the main window, is shown before its first
    // frame has been painted, every widget it shows included.
    FakeServices fake;
    fake.placeholderPictures = true;
    FirstFrameLog log;
    StartUp startUp(fake);

    startUp.StartTitleAnimation();
    ASSERT_TRUE(startUp.LeftTitle());
    TickUntilFinale(*startUp.LeftTitle(), fake);
    ASSERT_TRUE(startUp.CurrentLevelWindow()) << "the finale opened no level window";
    startUp.ApplyLevel();
    ASSERT_TRUE(startUp.CurrentMainWindow()) << "OK made no main window";

    const struct {
        const char* window;
        const char* what;
    } windows[] = {
        {"KIV", "the left title window"},
        {"RA", "the right title window"},
        {"lvls", "the level window"},
        {"kivra", "the main window"},
    };
    for (const auto& w : windows) {
        const auto shown = log.unpaintedAtShow.find(QString::fromLatin1(w.window));
        ASSERT_NE(shown, log.unpaintedAtShow.end()) << w.what << " was never shown";
        EXPECT_TRUE(shown->second.isEmpty())
            << w.what << " was shown before these were painted: " << shown->second.join(u", ").toStdString();
    }
}

} // namespace
} // namespace kivra
