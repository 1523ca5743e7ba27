#include "ui/startup/lvls.h"

#include "assets/LayoutPictures.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "ui/Labels.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace kivra {

using platform::twips;

namespace {

constexpr quint32 kNavy = 0x800000;

LabelLayout chancesLabel(const char* name, const char* caption, int top) {
    return {.name = name,
            .caption = QString::fromLatin1(caption),
            .place = twips(3120, top, 1095, 255),
            .textBgr = 0x80FF80,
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

lvls::lvls(std::function<void()> applyLevel) {
    setObjectName(QStringLiteral("lvls"));
    // A tool window has no task-bar entry; no frame and no title bar leave
    // the player no way to move or close it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(twips(3045, 900, 4920, 3900));
    setFixedSize(size());
    FillBackground(this, kNavy);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Sharp on a screen of more than one device pixel to a pixel, at the
    // logo's own size in pixels.
    const QPixmap logo =
        platform::LoadPictureFile(QString::fromLatin1(kLevelLogoPicture), devicePixelRatioF()).pixmap;
    Image1->setPixmap(logo);
    Image1->setGeometry(QRect(twips(120, 120, 0, 0).topLeft(), logo.deviceIndependentSize().toSize()));

    Label1 = MakeLabel(this, {.name = "Label1",
                              .caption = QStringLiteral("SELECT  LEVEL :"),
                              .place = twips(1440, 240, 2775, 375),
                              .textBgr = 0x00FFFF,
                              .backBgr = kNavy,
                              .family = "Times New Roman",
                              .points = 15.75,
                              .bold = true});

    Option1 = MakeOption("Option1", QStringLiteral("LEVEL 1"), twips(1560, 960, 1335, 495));
    Label2 = MakeLabel(this, chancesLabel("Label2", "10 chances", 1080));
    Option2 = MakeOption("Option2", QStringLiteral("LEVEL 2"), twips(1560, 1560, 1335, 495));
    Label3 = MakeLabel(this, chancesLabel("Label3", " 8 chances", 1680));
    Option3 = MakeOption("Option3", QStringLiteral("LEVEL 3"), twips(1560, 2280, 1335, 495));
    Label4 = MakeLabel(this, chancesLabel("Label4", " 5 chances", 2400));

    Command1 = new QPushButton(QStringLiteral("OK..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(1680, 3240, 1215, 495));
    // The button keeps the desktop's own colours, not the window's navy.
    QPalette standard = Command1->palette();
    const QPalette desktop = QApplication::palette(Command1);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        standard.setColor(group, QPalette::Window, desktop.color(group, QPalette::Window));
    Command1->setPalette(standard);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [applyLevel = std::move(applyLevel)] { applyLevel(); });

    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Command1);
}

QRadioButton* lvls::MakeOption(const char* name, const QString& caption, const QRect& place) {
    auto* option = new OptionButton(caption, this);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(place);
    option->setFont(LayoutFont("Times New Roman", 12, true, false));
    SetTextColor(option, 0x80FFFF);
    FillBackground(option, kNavy);
    // Options that share a parent already form one exclusive group; none is
    // selected until the focus or the player selects one.
    option->setChecked(false);
    return option;
}

int lvls::SelectedLevel() const {
    if (Option1->isChecked())
        return 1;
    if (Option2->isChecked())
        return 2;
    if (Option3->isChecked())
        return 3;
    return 0;
}

void lvls::CloseAfterApply() {
    closeAllowed = true;
    close();
}

void lvls::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (opened)
        return;
    opened = true;
    // The first focus goes to Option1 and so selects "LEVEL 1". It is
    // selected here as well: a window manager may hold back the activation
    // that would deliver the focus, and the window must not open empty.
    Option1->setFocus(Qt::TabFocusReason);
    Option1->setChecked(true);
}

void lvls::keyPressEvent(QKeyEvent* event) {
    // Enter presses "OK..." wherever the focus is; the options pass it here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void lvls::closeEvent(QCloseEvent* event) {
    if (closeAllowed)
        event->accept();
    else
        event->ignore();
}

} // namespace kivra
