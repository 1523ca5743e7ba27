// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/LevelWindow.h"

#include "assets/LayoutPictures.h"
#include "ui/Look.h"
#include "ui/Scene.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <QPushButton>
#include <QRadioButton>

namespace kivra {

namespace {

// A level's option and the chances beside it look alike on every row.
ButtonLayout OptionRow(const char* name, int level, int top) {
    //: A level's option button: 69 px beside its round mark, Times New Roman
    //: 12 pt bold, one line. %1 is the level, 1 to 3.
    return {.name = name,
            .caption = QCoreApplication::translate("LevelWindow", "LEVEL %1").arg(level),
            .place = Twips(1560, top, 1335, 495),
            .font = kLevelOptionFont};
}

LabelLayout ChancesRow(const char* name, const QString& caption, int top) {
    return {.name = name,
            .caption = caption,
            .place = Twips(3120, top, 1095, 255),
            .textBgr = kLightGreen,
            .backBgr = std::nullopt,
            .font = kLevelChancesFont};
}

// An option button that a keyboard player chooses by moving to it: getting
// the focus, by Tab or otherwise, selects it, and every option of the group
// stays in the Tab order, so Tab walks the three levels one by one. Qt's own
// exclusive radio buttons leave only the focused one there.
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

LevelWindow::LevelWindow(platform::Services& services, std::function<void()> applyLevel) {
    setObjectName(QStringLiteral("lvls"));
    // A tool window has no task-bar entry; no frame and no title bar leave
    // the player no way to move or close it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(Twips(kLevelWindowPlace).translated(services.PrimaryScreen().topLeft()));
    setFixedSize(size());
    FillBackground(this, kNavy);
    // The window has no title bar to read, and its heading is a plain label.
    //: Screen-reader name of the level window, which has no title bar.
    setAccessibleName(QCoreApplication::translate("LevelWindow", "Select a level"));

    MakeLogo(services);
    heading_ = MakeLabel(this, {.name = "Label1",
                                //: Heading of the level window: 185 px, Times New Roman 15.75 pt
                                //: bold, one line (it wraps at blanks and loses what falls below).
                                //: The two blanks in the middle and the blank before the colon are the
                                //: heading's look; keep them where the language allows.
                                .caption = QCoreApplication::translate("LevelWindow", "SELECT  LEVEL :"),
                                .place = Twips(1440, 240, 2775, 375),
                                .textBgr = kYellow,
                                .backBgr = kNavy,
                                .font = kCommandFont});

    const ButtonLayout optionRows[] = {OptionRow("Option1", 1, 960), OptionRow("Option2", 2, 1560),
                                       OptionRow("Option3", 3, 2280)};
    // Each count is its own text, so that a translator sees the number and
    // keeps the blank that lines up the one-digit counts under the "10".
    //: Chances beside the option LEVEL 1: 73 px, Times New Roman 12 pt italic,
    //: one line; letters that reach below the line (g, j, p, q, y) are cut.
    const QString ten = QCoreApplication::translate("LevelWindow", "10 chances");
    //: Chances beside the option LEVEL 2: 73 px, Times New Roman 12 pt italic,
    //: one line; letters that reach below the line (g, j, p, q, y) are cut.
    //: The leading blank lines the 8 up under the 10 above it.
    //~ keep-blanks leading
    const QString eight = QCoreApplication::translate("LevelWindow", " 8 chances");
    //: Chances beside the option LEVEL 3: 73 px, Times New Roman 12 pt italic,
    //: one line; letters that reach below the line (g, j, p, q, y) are cut.
    //: The leading blank lines the 5 up under the 10 above it.
    //~ keep-blanks leading
    const QString five = QCoreApplication::translate("LevelWindow", " 5 chances");
    const LabelLayout chancesRows[] = {ChancesRow("Label2", ten, 1080), ChancesRow("Label3", eight, 1680),
                                       ChancesRow("Label4", five, 2400)};
    for (int i = 0; i < kLevelCount; ++i) {
        levelOptions_[i] = MakeOption(optionRows[i]);
        chancesLabels_[i] = MakeLabel(this, chancesRows[i]);
    }
    // A screen reader reads only the focused option, never the label beside
    // it, so each option carries its chances in its name.
    for (int level = 1; level <= kLevelCount; ++level) {
        //: Screen-reader name of a level's option, read when it gets the focus:
        //: %1 is the level, %2 its chances (10, 8 or 5).
        LevelOption(level)->setAccessibleName(
            QCoreApplication::translate("LevelWindow", "LEVEL %1, %2 chances")
                .arg(QString::number(level), QString::number(ChancesForLevel(level))));
    }

    MakeOkButton(std::move(applyLevel));

    setTabOrder(levelOptions_[0], levelOptions_[1]);
    setTabOrder(levelOptions_[1], levelOptions_[2]);
    setTabOrder(levelOptions_[2], okButton_);
    FitToWorkArea(services.PrimaryWorkArea());
}

void LevelWindow::FitToWorkArea(const QRect& free) {
    if (free.contains(geometry()))
        return;
    // Moved as little as it takes to stand whole between the panels, and
    // drawn smaller where it cannot stand whole at its own size.
    const double scale = std::min(1.0, FitScale(size(), free.size(), kSmallestScale));
    const Scene scene = RecordScene(*this);
    const QSize scaled = (QSizeF(size()) * scale).toSize();
    const int left = std::clamp(x(), free.left(), std::max(free.left(), free.right() + 1 - scaled.width()));
    const int top = std::clamp(y(), free.top(), std::max(free.top(), free.bottom() + 1 - scaled.height()));
    setFixedSize(scaled);
    move(left, top);
    if (scale < 1)
        DrawScene(scene, scale, QPoint(0, 0));
}

void LevelWindow::MakeLogo(platform::Services& services) {
    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Image1"));
    // Sharp on a screen of more than one device pixel to a pixel, at the
    // logo's own size in pixels.
    const QPixmap picture = services.LoadPicture(QString::fromLatin1(kLevelLogoPicture), this).pixmap;
    logo_->setPixmap(picture);
    // The logo is placed, never flipped: it spells a Latin name.
    PlaceControl(logo_, QRect(Twips(120, 120, 0, 0).topLeft(), picture.deviceIndependentSize().toSize()));
}

void LevelWindow::MakeOkButton(std::function<void()> applyLevel) {
    okButton_ = new QPushButton(this);
    // Read as "OK", not "OK dot dot dot".
    PlaceButton(okButton_, {.name = "Command1",
                            //: The level window's button that applies the level: 79 px in the
                            //: desktop's own font, one line.
                            .caption = QCoreApplication::translate("LevelWindow", "OK..."),
                            .place = Twips(1680, 3240, 1215, 495),
                            //: Screen-reader name of the OK... button, without the dots.
                            .accessibleName = QCoreApplication::translate("LevelWindow", "OK")});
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
    for (int level = 1; level <= kLevelCount; ++level)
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
