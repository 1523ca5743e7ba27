// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/LevelWindow.h"

#include "assets/LayoutPictures.h"
#include "platform/Pictures.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace kivra {

namespace {

// A level's option and the chances beside it look alike on every row.
ButtonLayout OptionRow(const char* name, const char* caption, int top) {
    return {.name = name,
            .caption = caption,
            .place = Twips(1560, top, 1335, 495),
            .family = "Times New Roman",
            .points = 12,
            .bold = true};
}

LabelLayout ChancesRow(const char* name, const char* caption, int top) {
    return {.name = name,
            .caption = QString::fromLatin1(caption),
            .place = Twips(3120, top, 1095, 255),
            .textBgr = kLightGreen,
            .backBgr = std::nullopt,
            .family = "Times New Roman",
            .points = 12,
            .italic = true};
}

// An option button as the layout expects it: getting the focus, by Tab or
// otherwise, selects it, and every option of the group stays in the Tab
// order. Qt's own exclusive radio buttons leave only the focused one there.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QRadioButton::focusInEvent(event);
        setChecked(true);
        const auto siblings = parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        for (QRadioButton* option : siblings)
            option->setFocusPolicy(Qt::StrongFocus);
    }
};

} // namespace

LevelWindow::LevelWindow(std::function<void()> applyLevel, QPoint screenCorner) {
    setObjectName(QStringLiteral("lvls"));
    // A tool window has no task-bar entry; no frame and no title bar leave
    // the player no way to move or close it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(Twips(3045, 900, 4920, 3900).translated(screenCorner));
    setFixedSize(size());
    FillBackground(this, kNavy);
    // The window has no title bar to read, and its heading is a plain label.
    setAccessibleName(QStringLiteral("Select a level"));

    MakeLogo();
    heading_ = MakeLabel(this, {.name = "Label1",
                                .caption = QStringLiteral("SELECT  LEVEL :"),
                                .place = Twips(1440, 240, 2775, 375),
                                .textBgr = kYellow,
                                .backBgr = kNavy,
                                .family = "Times New Roman",
                                .points = 15.75,
                                .bold = true});

    const ButtonLayout optionRows[] = {OptionRow("Option1", "LEVEL 1", 960),
                                       OptionRow("Option2", "LEVEL 2", 1560),
                                       OptionRow("Option3", "LEVEL 3", 2280)};
    const LabelLayout chancesRows[] = {ChancesRow("Label2", "10 chances", 1080),
                                       ChancesRow("Label3", " 8 chances", 1680),
                                       ChancesRow("Label4", " 5 chances", 2400)};
    for (int i = 0; i < 3; ++i) {
        levelOptions_[i] = MakeOption(optionRows[i]);
        chancesLabels_[i] = MakeLabel(this, chancesRows[i]);
    }
    // A screen reader reads only the focused option, never the label beside
    // it, so each option carries its chances in its name.
    for (int level = 1; level <= 3; ++level)
        LevelOption(level)->setAccessibleName(LevelOption(level)->text() + QStringLiteral(", ") +
                                              ChancesLabel(level)->text().trimmed());

    MakeOkButton(std::move(applyLevel));

    setTabOrder(levelOptions_[0], levelOptions_[1]);
    setTabOrder(levelOptions_[1], levelOptions_[2]);
    setTabOrder(levelOptions_[2], okButton_);
}

void LevelWindow::MakeLogo() {
    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Image1"));
    // Sharp on a screen of more than one device pixel to a pixel, at the
    // logo's own size in pixels.
    const QPixmap picture =
        platform::LoadPictureFile(QString::fromLatin1(kLevelLogoPicture), devicePixelRatioF()).pixmap;
    logo_->setPixmap(picture);
    logo_->setGeometry(QRect(Twips(120, 120, 0, 0).topLeft(), picture.deviceIndependentSize().toSize()));
}

void LevelWindow::MakeOkButton(std::function<void()> applyLevel) {
    okButton_ = new QPushButton(this);
    // Read as "OK", not "OK dot dot dot".
    PlaceButton(okButton_, {.name = "Command1",
                            .caption = "OK...",
                            .place = Twips(1680, 3240, 1215, 495),
                            .accessibleName = "OK"});
    // The button keeps the desktop's own colours, not the window's navy.
    QPalette standard = okButton_->palette();
    const QPalette desktop = QApplication::palette(okButton_);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        standard.setColor(group, QPalette::Window, desktop.color(group, QPalette::Window));
    okButton_->setPalette(standard);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, [applyLevel = std::move(applyLevel)] { applyLevel(); });
}

QRadioButton* LevelWindow::MakeOption(const ButtonLayout& row) {
    auto* option = new OptionButton(this);
    PlaceButton(option, row);
    SetTextColor(option, kLightYellow);
    FillBackground(option, kNavy);
    // Options that share a parent already form one exclusive group; none is
    // selected until the focus or the player selects one.
    option->setChecked(false);
    return option;
}

int LevelWindow::SelectedLevel() const {
    // The options are asked in order and the first selected one decides.
    for (int level = 1; level <= 3; ++level)
        if (LevelOption(level)->isChecked())
            return level;
    return 0;
}

void LevelWindow::CloseAfterApply() {
    closeAllowed_ = true;
    close();
}

void LevelWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    // The first focus goes to Option1 and so selects "LEVEL 1". It is
    // selected here as well: a window manager may hold back the activation
    // that would deliver the focus, and the window must not open empty.
    levelOptions_[0]->setFocus(Qt::TabFocusReason);
    levelOptions_[0]->setChecked(true);
}

void LevelWindow::keyPressEvent(QKeyEvent* event) {
    // Enter presses "OK..." wherever the focus is; the options pass it here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        okButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LevelWindow::closeEvent(QCloseEvent* event) {
    if (closeAllowed_)
        event->accept();
    else
        event->ignore();
}

} // namespace kivra
