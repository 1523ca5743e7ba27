// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A main window on the fake desktop, with the game at level 1 and a round
// started at a chosen hidden number, and a record of what the player sees.

#include "FakeServices.h"
#include "KeypadNames.h"
#include "MainWindowControls.h"
#include "RoundClock.h"

#include "game/Round.h"
#include "ui/main/MainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace kivra::test {

// What the player sees of the feedback and the displays.
struct Screen {
    bool balloonText = false; // Label1 shown
    bool balloon = false;     // Image2 shown
    QString says;             // Label1's text
    bool smile = false;
    bool sad = false;
    QString chances;
    QString range;
    QString entry;
    bool yes = false;
    bool no = false;
    double saysPoints = 0;
    double entryPoints = 0;
    bool timer = false;

    friend bool operator==(const Screen&, const Screen&) = default;
};

inline void PrintTo(const Screen& s, std::ostream* os) {
    *os << "{Label1 " << (s.balloonText ? "shown" : "hidden") << " \"" << s.says.toStdString() << "\" at "
        << s.saysPoints << "pt, Image2 " << (s.balloon ? "shown" : "hidden") << ", smile " << s.smile
        << ", sad " << s.sad << ", txtch \"" << s.chances.toStdString() << "\", txtfrmto \""
        << s.range.toStdString() << "\", Label5 \"" << s.entry.toStdString() << "\" at " << s.entryPoints
        << "pt, yes " << s.yes << ", no " << s.no << ", timer " << s.timer << "}";
}

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        SetLevel(game, 1);
        window = std::make_unique<MainWindow>(game, services, [this] { ++levelWindowOpenings; });
        window->show();
        QStringList missing;
        ui = FindMainWindowControls(*window, missing);
        ASSERT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
        StartRoundAt(40);
        window->ShowRoundStart(false);
        services.onSound = [this](const QString& fileName) {
            heard.push_back({fileName, Look(), services.repaints, services.clockReads});
        };
    }

    // A round start at a chosen hidden number, as the level window makes it.
    void StartRoundAt(int target) {
        services.now = TimeFor(target);
        StartRound(game, [this] { return services.CurrentTime(); });
    }

    template <typename T = QWidget> T* Control(const char* name) const {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QPushButton* Button(const char* name) const { return Control<QPushButton>(name); }
    QLabel* Label(const char* name) const { return Control<QLabel>(name); }
    QTimer* Timer() const { return Control<QTimer>("Timer1"); }

    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

    // Keys in a number on the keypad, digit by digit.
    void Key(int number) {
        for (QChar digit : QString::number(number))
            Click(kDigitButtonNames[digit.digitValue()]);
    }

    void Submit(int number) {
        Key(number);
        Click("cmdg");
    }

    Screen Look() const {
        Screen s;
        s.balloonText = ui.hostSays->isVisible();
        s.balloon = ui.balloon->isVisible();
        s.says = ui.hostSays->text();
        s.smile = ui.happyFace->isVisible();
        s.sad = ui.sadFace->isVisible();
        s.chances = ui.chancesDisplay->text();
        s.range = ui.rangeDisplay->text();
        s.entry = ui.entryDisplay->text();
        s.yes = ui.yes->isVisible();
        s.no = ui.no->isVisible();
        s.saysPoints = ui.hostSays->font().pointSizeF();
        s.entryPoints = ui.entryDisplay->font().pointSizeF();
        s.timer = ui.feedbackTimer->isActive();
        return s;
    }

    // The window at the moment a sound played, and how many repaints and
    // clock readings there had been by then.
    struct Heard {
        QString sound;
        Screen screen;
        int repaints = 0;
        int clockReads = 0;
    };
    std::vector<Heard> heard;

    platform::FakeServices services;
    GameState game;
    int levelWindowOpenings = 0;
    std::unique_ptr<MainWindow> window;
    MainWindowControls ui; // the window's controls, found by their object names
};

} // namespace kivra::test
