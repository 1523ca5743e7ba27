// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's layout: where each control stands and how it looks,
// the style sheets, the stacking and the focus order. Each control keeps the
// name the layout gives it as its object name.

#include "ui/main/MainWindow.h"

#include "assets/LayoutPictures.h"
#include "platform/Decorative.h"
#include "platform/Twips.h"
#include "ui/CaptionButton.h"
#include "ui/Labels.h"
#include "ui/main/DisplayTexts.h"

#include <QIcon>
#include <QLabel>
#include <QSvgWidget>
#include <QTimer>

#include <array>
#include <optional>
#include <vector>

// The layout pictures' resource sits in a static library, where the linker
// drops it unless something names it; this reference keeps it in the program.
// Qt's macro must be used outside any namespace.
static void InitLayoutPictures() {
    Q_INIT_RESOURCE(layout);
}

namespace kivra {

using platform::colorFromBgr;
using platform::twips;

namespace {

constexpr quint32 kWindowBackground = 0x80251E;
constexpr quint32 kTeal = 0xC0C000;
constexpr quint32 kOlive = 0x008080;
constexpr quint32 kYellow = 0x00FFFF;
constexpr quint32 kGreen = 0x00FF00;
constexpr quint32 kDarkGrey = 0x404040;
// System colour 9, the colour of title-bar text: white in the usual scheme.
constexpr quint32 kBalloonBackground = 0xFFFFFF;
constexpr quint32 kBalloonText = 0x000000;

constexpr int kFeedbackMilliseconds = 2000;

struct FontSpec {
    const char* face;
    double points;
    bool bold = true;
    bool italic = false;
};

// The classic colours of a 3D push button, darker and lighter than its face.
QString ButtonStyle(quint32 background) {
    const QColor face = colorFromBgr(background);
    return QStringLiteral("QPushButton { background-color: %1; color: black;"
                          " border-style: solid; border-width: 2px;"
                          " border-color: %2 %3 %3 %2; }"
                          " QPushButton:pressed { border-color: %3 %2 %2 %3; }")
        .arg(face.name(), face.lighter(160).name(), face.darker(250).name());
}

// The picture sits centred on the face, unstretched, as a graphical button
// shows it; the pressed picture swaps in while the button is held down.
QString SubmitButtonStyle() {
    return QStringLiteral("QPushButton { border: none; background-color: #c0c0c0;"
                          " background-image: url(%1);"
                          " background-position: center; background-repeat: no-repeat; }"
                          " QPushButton:pressed { background-image: url(%2); }"
                          " QPushButton:focus { border: 1px dotted black; }")
        .arg(QString::fromLatin1(kSubmitPicture), QString::fromLatin1(kSubmitPressedPicture));
}

} // namespace

void MainWindow::BuildLayout() {
    InitLayoutPictures();
    setObjectName(QStringLiteral("kivra"));
    setWindowTitle(QStringLiteral("KIVRA"));
    setAccessibleName(QStringLiteral("KIVRA"));
    setWindowIcon(QIcon(QString::fromLatin1(kWindowIconPicture)));
    // Placed at the screen's corner, never centred by the window system.
    setGeometry(twips(0, 0, 12000, 8775));
    setFixedSize(size());
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, colorFromBgr(kWindowBackground));
    setPalette(windowPalette);
    setAutoFillBackground(true);

    // Buttons, pictures and labels in the layout's stacking order, topmost first.
    std::vector<QPushButton*> buttons;
    std::vector<QWidget*> others;

    struct ButtonSpec {
        QPushButton** button;
        const char* name;
        QRect place;
        const char* caption;
        quint32 background;
        FontSpec font;
        bool visible;
        const char* accessibleName;
    };
    // clang-format off
    const std::array buttonSpecs{
        ButtonSpec{&changeLevelButton_, "Command1", twips(0, 2600, 1335, 1300), "Change LEVEL", kTeal, {"Times New Roman", 15.75}, true, "Change the level"},
        ButtonSpec{&submitButton_, "cmdg", twips(5640, 6840, 3495, 1455), "", 0, {nullptr, 0}, true, "Submit the number"},
        ButtonSpec{&noButton_, "cmdno", twips(3000, 5640, 615, 495), "NO", kOlive, {"Pump Demi Bold LET", 12, false}, false, "No, end the program"},
        ButtonSpec{&yesButton_, "cmdyes", twips(2280, 5640, 615, 495), "YES", kOlive, {"Pump Demi Bold LET", 12, false}, false, "Yes, deal again"},
        ButtonSpec{&deleteButton_, "Cmddel", twips(4680, 5880, 2655, 615), "DEL", kOlive, {"Smudger LET", 26.25}, true, "Delete the number"},
        ButtonSpec{&digitButtons_[1], "cmd1", twips(4680, 3060, 1575, 615), "1", kOlive, {"Smudger LET", 24}, true, "1"},
        ButtonSpec{&digitButtons_[4], "Cmd4", twips(4680, 3960, 1575, 615), "4", kOlive, {"Smudger LET", 26.25}, true, "4"},
        ButtonSpec{&digitButtons_[7], "Cmd7", twips(4680, 4920, 1575, 615), "7", kOlive, {"Smudger LET", 26.25}, true, "7"},
        ButtonSpec{&digitButtons_[6], "Cmd6", twips(8520, 3960, 1575, 615), "6", kOlive, {"Smudger LET", 26.25}, true, "6"},
        ButtonSpec{&digitButtons_[5], "Cmd5", twips(6600, 3960, 1575, 615), "5", kOlive, {"Smudger LET", 26.25}, true, "5"},
        ButtonSpec{&digitButtons_[3], "cmd3", twips(8520, 3060, 1575, 615), "3", kOlive, {"Smudger LET", 26.25}, true, "3"},
        ButtonSpec{&digitButtons_[0], "Cmd0", twips(7560, 5880, 2535, 615), "0", kOlive, {"Smudger LET", 26.25}, true, "0"},
        ButtonSpec{&digitButtons_[9], "Cmd9", twips(8520, 4920, 1575, 615), "9", kOlive, {"Smudger LET", 26.25}, true, "9"},
        ButtonSpec{&digitButtons_[8], "Cmd8", twips(6600, 4920, 1575, 615), "8", kOlive, {"Smudger LET", 26.25}, true, "8"},
        ButtonSpec{&digitButtons_[2], "cmd2", twips(6600, 3060, 1575, 615), "2", kOlive, {"Smudger LET", 26.25}, true, "2"},
        ButtonSpec{&exitButton_, "Command3", twips(0, 3900, 1335, 1300), "EXIT", kTeal, {"Times New Roman", 15.75}, true, "Exit the game"},
        ButtonSpec{&saveButton_, "cmdSave", twips(0, 1300, 1335, 1300), "SAVE", kTeal, {"Times New Roman", 15.75}, true, "Save the game"},
        ButtonSpec{&openButton_, "cmdopen", twips(0, 0, 1335, 1300), "OPEN", kTeal, {"Times New Roman", 15.75}, true, "Open a saved game"},
    };
    // clang-format on
    for (const ButtonSpec& row : buttonSpecs) {
        auto* button = new CaptionButton(QString::fromLatin1(row.caption), this);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(row.place);
        button->setAccessibleName(QString::fromLatin1(row.accessibleName));
        // Nothing reacts to Enter or Escape; Space presses the focused button.
        button->setAutoDefault(false);
        button->setDefault(false);
        if (row.font.face) {
            button->setFont(LayoutFont(row.font.face, row.font.points, row.font.bold, row.font.italic));
            button->setStyleSheet(ButtonStyle(row.background));
        } else {
            button->setStyleSheet(SubmitButtonStyle());
        }
        button->setVisible(row.visible);
        *row.button = button;
        buttons.push_back(button);
    }

    feedbackTimer_ = new QTimer(this);
    feedbackTimer_->setObjectName(QStringLiteral("Timer1"));
    feedbackTimer_->setInterval(kFeedbackMilliseconds);
    // The tick stops the timer, so each start gives at most one tick; a start
    // while it runs begins the 2000 ms afresh, so an answer always stays up
    // for the full time after its sound.
    feedbackTimer_->setSingleShot(true);

    auto addPicture = [&](QLabel*& picture, const char* name, QRect place, bool visible,
                          const char* accessibleName) {
        picture = new QLabel(this);
        picture->setObjectName(QString::fromLatin1(name));
        picture->setGeometry(place);
        picture->setAccessibleName(QString::fromLatin1(accessibleName));
        picture->setVisible(visible);
        others.push_back(picture);
    };

    // A label row: the look as MakeLabel takes it, and what a label of this
    // window may add to it.
    struct LabelRow {
        QLabel** label;
        LabelLayout look;
        bool border = false;
        bool centredLine = false;                    // a one-line display whose font is taller than its box
        const char* accessibleName = nullptr;        // only for a caption that never changes
        const char* accessibleDescription = nullptr; // what a changing caption stands for
    };
    auto addLabel = [&](const LabelRow& row) {
        QLabel* label = MakeLabel(this, row.look);
        if (row.border) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setLineWidth(1);
            // Qt's own indent for a framed label is half an "x", far more
            // than the two pixels a bordered label keeps from its border.
            label->setIndent(2);
        }
        if (row.centredLine) {
            // The face standing in for the displays' font is very tall above
            // its digits; from the top of the box their lower part would be
            // cut off.
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (row.accessibleName)
            label->setAccessibleName(QString::fromLatin1(row.accessibleName));
        if (row.accessibleDescription)
            label->setAccessibleDescription(QString::fromLatin1(row.accessibleDescription));
        *row.label = label;
        others.push_back(label);
    };

    addPicture(sadFace_, "Image4", twips(9600, 1080, 480, 480), false, "Sad face");
    addPicture(happyFace_, "Image3", twips(9600, 1080, 480, 480), false, "Smiling face");
    addLabel({.label = &chancesCaption_,
              .look = {.name = "Label7",
                       .caption = QStringLiteral("CHANCES"),
                       .place = twips(4320, 360, 1935, 375),
                       .textBgr = kYellow,
                       .backBgr = std::nullopt,
                       .family = "Small Fonts",
                       .points = 15.75,
                       .bold = true,
                       .italic = true},
              .accessibleName = "CHANCES"});
    addLabel({.label = &chancesDisplay_,
              .look = {.name = "txtch",
                       .caption = QString(),
                       .place = twips(6600, 120, 1335, 855),
                       .textBgr = kGreen,
                       .backBgr = kDarkGrey,
                       .family = "Flat Brush",
                       .points = 41.25,
                       .bold = true},
              .border = true,
              .centredLine = true,
              .accessibleDescription = "Chances left"});
    addLabel({.label = &entryDisplay_,
              .look = {.name = "Label5",
                       .caption = QString(),
                       .place = twips(5160, 1680, 4215, 855),
                       .textBgr = kGreen,
                       .backBgr = kDarkGrey,
                       .family = "Flat Brush",
                       .points = 36,
                       .bold = true},
              .border = true,
              .centredLine = true,
              .accessibleDescription = "The number keyed in"});
    addLabel({.label = &rangeDisplay_,
              .look = {.name = "txtfrmto",
                       .caption = QString::fromLatin1(kStartingRangeText),
                       .place = twips(5160, 1080, 4215, 495),
                       .textBgr = kGreen,
                       .backBgr = kDarkGrey,
                       .family = "Victorian LET",
                       .points = 20.25,
                       .bold = true},
              .border = true,
              .accessibleDescription = "The range of the hidden number"});
    addLabel({.label = &rightTitle_,
              .look = {.name = "Label3",
                       .caption = QStringLiteral("K I V R A ? "),
                       .place = twips(10560, 120, 1335, 8655),
                       .textBgr = kYellow,
                       .backBgr = std::nullopt,
                       .family = "Westwood LET",
                       .points = 72,
                       .bold = true,
                       .italic = true},
              .accessibleName = "KIVRA?"});
    addLabel({.label = &leftTitle_,
              .look = {.name = "Label2",
                       .caption = QStringLiteral("K I V R A ?"),
                       .place = twips(1440, -120, 975, 5295),
                       .textBgr = kYellow,
                       .backBgr = std::nullopt,
                       .family = "Westwood LET",
                       .points = 44.25,
                       .bold = true,
                       .italic = true},
              .accessibleName = "KIVRA?"});
    // The tall title at the right edge says the same; a review of the window
    // reads the program's name once.
    platform::MarkDecorative(leftTitle_);
    addLabel({.label = &hostSays_,
              .look = {.name = "Label1",
                       .caption = QString(),
                       .place = twips(2280, 3720, 1815, 1695),
                       .textBgr = kBalloonText,
                       .backBgr = kBalloonBackground,
                       .family = "Short Hand",
                       .points = 20.25,
                       .bold = true,
                       .italic = true,
                       .shown = false},
              .accessibleDescription = "What the host says"});

    // The balloon is a vector drawing, stretched to the control's full size.
    auto* balloon = new QSvgWidget(QString::fromLatin1(kBalloonPicture), this);
    balloon->setObjectName(QStringLiteral("Image2"));
    balloon->setGeometry(twips(1800, 3360, 2775, 3615));
    balloon->setAccessibleName(QStringLiteral("Speech balloon"));
    balloon->setVisible(false);
    balloon_ = balloon;
    others.push_back(balloon);

    addPicture(host_, "ass", twips(0, 5040, 3300, 3930), true, "The host");

    for (auto it = others.rbegin(); it != others.rend(); ++it)
        (*it)->raise();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        (*it)->raise();

    // The focus order; hidden buttons are passed over by Qt itself.
    // clang-format off
    const std::array<QWidget*, 18> focusOrder{
        openButton_,
        saveButton_,
        exitButton_,
        digitButtons_[2],
        digitButtons_[8],
        digitButtons_[9],
        digitButtons_[0],
        digitButtons_[3],
        digitButtons_[5],
        digitButtons_[6],
        digitButtons_[7],
        digitButtons_[4],
        digitButtons_[1],
        deleteButton_,
        yesButton_,
        noButton_,
        submitButton_,
        changeLevelButton_,
    };
    // clang-format on
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    openButton_->setFocus();

    // Every character typed anywhere in the window passes the window first.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

} // namespace kivra
