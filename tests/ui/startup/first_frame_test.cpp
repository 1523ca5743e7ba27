// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the start-up has painted its whole first frame once, and
// has its native window and the memory it is drawn in, before it is shown, so
// that the slow first painting (fonts, style) and the making of that memory
// are over before the window stands on the screen, and it is drawn as soon as
// it is mapped.

#include "FakeServices.h"
#include "TitleTicks.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/LeftTitleWindow.h"
#include "ui/startup/LevelWindow.h"
#include "ui/startup/StartUp.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace kivra {
namespace {

using platform::FakeServices;

// Records every widget painted and, at each window's first show, which of
// the widgets it would show had not been painted yet, and what the window
// still lacked to be drawn on the screen.
struct FirstFrameLog : QObject {
    QSet<const QWidget*> painted;
    std::map<QString, QStringList> unpaintedAtShow; // by the window's object name
    std::map<QString, QStringList> lackingAtShow;   // by the window's object name

    FirstFrameLog() { qApp->installEventFilter(this); }
    ~FirstFrameLog() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        if (event->type() == QEvent::Paint)
            painted.insert(widget);
        if (event->type() == QEvent::Show && widget->isWindow() &&
            !unpaintedAtShow.count(widget->objectName())) {
            unpaintedAtShow[widget->objectName()] = Unpainted(*widget);
            lackingAtShow[widget->objectName()] = Lacking(*widget);
        }
        return false;
    }

    // What the window lacks of what it is drawn on: its native window, and
    // the memory it is drawn in at the window's size (the memory is made, or
    // sized, only once it is drawn into, or asked for as here).
    static QStringList Lacking(const QWidget& window) {
        QStringList missing;
        if (!window.testAttribute(Qt::WA_WState_Created) || !window.windowHandle())
            missing << QStringLiteral("its native window");
        QBackingStore* store = window.backingStore();
        if (!store)
            missing << QStringLiteral("its drawing memory");
        else if (store->size() != window.size())
            missing << QStringLiteral("its drawing memory at its size (%1 x %2, not %3 x %4)")
                           .arg(store->size().width())
                           .arg(store->size().height())
                           .arg(window.width())
                           .arg(window.height());
        else if (!Written(*store))
            missing << QStringLiteral("its drawing memory written once (fresh memory costs the first "
                                      "drawing a fault on every page)");
        return missing;
    }

    // Whether the memory has been drawn into at both ends: every pixel the
    // windows draw is opaque, and fresh memory is zeros, alpha included.
    static bool Written(QBackingStore& store) {
        const auto* image = dynamic_cast<const QImage*>(store.paintDevice());
        if (!image || image->isNull() || image->depth() != 32)
            return false;
        const auto opaque = [&](int x, int y) {
            return qAlpha(reinterpret_cast<const QRgb*>(image->constScanLine(y))[x]) == 255;
        };
        return opaque(0, 0) && opaque(image->width() - 1, image->height() - 1);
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

// The start-up's windows, by object name.
const struct {
    const char* window;
    const char* what;
} kWindows[] = {
    {"KIV", "the left title window"},
    {"RA", "the right title window"},
    {"lvls", "the level window"},
    {"kivra", "the main window"},
};

// Runs a whole start-up, from the title animation through the level window to
// the main window, with the log recording.
void RunStartUp(FirstFrameLog& log) {
    FakeServices fake;
    fake.placeholderPictures = true;
    StartUp startUp(fake);

    startUp.StartTitleAnimation();
    ASSERT_TRUE(startUp.LeftTitle());
    TickUntilFinale(*startUp.LeftTitle(), fake);
    ASSERT_TRUE(startUp.CurrentLevelWindow()) << "the finale opened no level window";
    startUp.ApplyLevel();
    ASSERT_TRUE(startUp.CurrentMainWindow()) << "OK made no main window";
    for (const auto& w : kWindows)
        ASSERT_TRUE(log.unpaintedAtShow.count(QString::fromLatin1(w.window))) << w.what << " was never shown";
}

TEST(FirstFrame, EveryStartUpWindowHasPaintedAllItShowsBeforeItIsShown) {
    // Proves that no window of a whole start-up is shown before its first
    // frame has been painted, every widget it shows included.
    FirstFrameLog log;
    RunStartUp(log);
    for (const auto& w : kWindows) {
        const QStringList& unpainted = log.unpaintedAtShow[QString::fromLatin1(w.window)];
        EXPECT_TRUE(unpainted.isEmpty())
            << w.what << " was shown before these were painted: " << unpainted.join(u", ").toStdString();
    }
}

TEST(FirstFrame, EveryStartUpWindowHasItsNativeWindowAndDrawingMemoryBeforeItIsShown) {
    // Proves that no window of a whole start-up is shown before its native
    // window and the memory it is drawn in exist at its size: made after the
    // showing, they would keep the mapped window blank while they are made.
    FirstFrameLog log;
    RunStartUp(log);
    for (const auto& w : kWindows) {
        const QStringList& lacking = log.lackingAtShow[QString::fromLatin1(w.window)];
        EXPECT_TRUE(lacking.isEmpty())
            << w.what << " was shown without " << lacking.join(u" and ").toStdString();
    }
}

} // namespace
} // namespace kivra
