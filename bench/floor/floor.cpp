// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for the benchmark: one borderless window of the main
// window's size at the screen's corner with as many labels and push buttons
// as the main window, in the same places, and nothing else: no fonts of its
// own, no pictures, no sound, no game. Whatever the game costs above this is
// the game's own.
//
// The one behaviour it has mirrors the answer the benchmark times: a click on
// the big button shows a label where the game's balloon text stands, and a
// 2000 ms single-shot timer hides it again.

#include "ui/Places.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

// Left, top, width, height in pixels: the main window's places.
struct Place {
    int x, y, w, h;
};

// Every place that the table the game lays its main window out by holds (the
// keypad, the submit button, YES, the balloon text) comes from that table, so
// that the benchmark's watcher finds here what it clicks and watches there;
// the others only give the toolkit as much to lay out and draw.
constexpr Place Pixels(const kivra::TwipRect& r) {
    using kivra::PixelsFromTwips;
    return Place{PixelsFromTwips(r.left), PixelsFromTwips(r.top), PixelsFromTwips(r.width),
                 PixelsFromTwips(r.height)};
}
constexpr Place kWindow = Pixels(kivra::kMainWindowPlace);

constexpr std::array<Place, 18> kButtons{{
    {0, 173, 89, 87},               // Change LEVEL
    Pixels(kivra::kSubmitPlace),    // the submit button
    {200, 376, 41, 33},             // NO
    Pixels(kivra::kYesPlace),       // YES
    Pixels(kivra::kDeletePlace),    // DEL
    Pixels(kivra::kDigitPlaces[1]), // 1
    Pixels(kivra::kDigitPlaces[4]), // 4
    Pixels(kivra::kDigitPlaces[7]), // 7
    Pixels(kivra::kDigitPlaces[6]), // 6
    Pixels(kivra::kDigitPlaces[5]), // 5
    Pixels(kivra::kDigitPlaces[3]), // 3
    Pixels(kivra::kDigitPlaces[0]), // 0
    Pixels(kivra::kDigitPlaces[9]), // 9
    Pixels(kivra::kDigitPlaces[8]), // 8
    Pixels(kivra::kDigitPlaces[2]), // 2
    {0, 260, 89, 87},               // EXIT
    {0, 87, 89, 87},                // SAVE
    {0, 0, 89, 87},                 // OPEN
}};

constexpr std::array<Place, 10> kLabels{{
    {640, 72, 32, 32},             // sad face
    {640, 72, 32, 32},             // smiling face
    {288, 24, 129, 25},            // CHANCES
    {440, 8, 89, 57},              // chances display
    {344, 112, 281, 57},           // entry display
    {344, 72, 281, 33},            // range display
    {704, 8, 89, 577},             // tall title
    {96, -8, 65, 353},             // narrow title
    Pixels(kivra::kHostSaysPlace), // balloon text
    {0, 336, 220, 262},            // host picture
}};

constexpr int kBalloonLabel = 8;
constexpr int kSubmitButton = 1;

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("floor"));
    window.setGeometry(kWindow.x, kWindow.y, kWindow.w, kWindow.h);
    window.setFixedSize(kWindow.w, kWindow.h);

    std::array<QLabel*, kLabels.size()> labels{};
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const Place& p = kLabels[i];
        labels[i] = new QLabel(QStringLiteral("label %1").arg(i), &window);
        labels[i]->setGeometry(p.x, p.y, p.w, p.h);
        labels[i]->setWordWrap(true);
    }
    QLabel* balloon = labels[kBalloonLabel];
    balloon->setAutoFillBackground(true);
    balloon->hide();

    std::array<QPushButton*, kButtons.size()> buttons{};
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const Place& p = kButtons[i];
        buttons[i] = new QPushButton(QStringLiteral("%1").arg(i), &window);
        buttons[i]->setGeometry(p.x, p.y, p.w, p.h);
    }

    QTimer hide;
    hide.setSingleShot(true);
    hide.setInterval(2000);
    QObject::connect(&hide, &QTimer::timeout, balloon, &QWidget::hide);
    QObject::connect(buttons[kSubmitButton], &QPushButton::clicked, balloon, [balloon, &hide] {
        balloon->setText(QStringLiteral("Invalid Number"));
        balloon->show();
        hide.start();
    });

    window.show();
    return QApplication::exec();
}
