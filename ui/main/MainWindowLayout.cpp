// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's layout: where each control stands and how it looks,
// the style sheets, the stacking and the focus order. Each control keeps the
// name the layout gives it as its object name.

#include "ui/main/MainWindow.h"

#include "assets/LayoutPictures.h"
#include "platform/Services.h"
#include "ui/CaptionButton.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/main/DisplayTexts.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <array>
#include <iterator>
#include <optional>
#include <vector>

// The layout pictures' resource sits in a static library, where the linker
// drops it unless something names it; this reference keeps it in the program.
// Qt's macro must be used outside any namespace.
static void InitLayoutPictures() {
    Q_INIT_RESOURCE(layout);
}

namespace kivra {

namespace {

// Black on white, the inside of the balloon picture (assets/layout/balloon.svg),
// so that the answer's box does not show on it. Fixed, not taken from the
// desktop's colour scheme, which may make the box any colour.
constexpr quint32 kBalloonBackground = kWhite;
constexpr quint32 kBalloonText = kBlack;

constexpr int kFeedbackMilliseconds = 2000;

// A line of the layout `pixels` wide at a scale: never thinner than one pixel.
int LineWidth(int pixels, double scale) {
    return std::max(1, int(std::lround(pixels * scale)));
}

// The classic colours of a 3D push button, darker and lighter than its face.
QString ButtonStyle(quint32 background, double scale) {
    const QColor face = ColorFromBgr(background);
    return QStringLiteral("QPushButton { background-color: %1; color: %4;"
                          " border-style: solid; border-width: %5px;"
                          " border-color: %2 %3 %3 %2; }"
                          " QPushButton:pressed { border-color: %3 %2 %2 %3; }")
        .arg(face.name(), face.lighter(160).name(), face.darker(250).name(), ColorFromBgr(kBlack).name())
        .arg(LineWidth(2, scale));
}

// The picture sits centred on the face, unstretched, as a graphical button
// shows it; the pressed picture swaps in while the button is held down. A
// window mirrored for a language written right to left moves the button but
// never flips its picture: it spells "KIVRA!" in Latin letters, which would
// read backwards, and it points in no direction that could turn round.
// A style sheet draws its pictures at their own size only; at any other
// scale the picture is the button's icon instead, drawn at the scale (see
// MainWindow::StyleButtons).
QString SubmitButtonStyle(double scale) {
    if (scale != 1)
        return QStringLiteral("QPushButton { border: none; background-color: %1; }"
                              " QPushButton:focus { border: %3px dotted %2; }")
            .arg(ColorFromBgr(kSilver).name(), ColorFromBgr(kBlack).name())
            .arg(LineWidth(1, scale));
    return QStringLiteral("QPushButton { border: none; background-color: %3;"
                          " background-image: url(%1);"
                          " background-position: center; background-repeat: no-repeat; }"
                          " QPushButton:pressed { background-image: url(%2); }"
                          " QPushButton:focus { border: 1px dotted %4; }")
        .arg(QString::fromLatin1(kSubmitPicture), QString::fromLatin1(kSubmitPressedPicture),
             ColorFromBgr(kSilver).name(), ColorFromBgr(kBlack).name());
}

// A picture of the layout at `size`, drawn from its version for screens of
// two device pixels to one, the sharpest there is, for the screen's own pixels.
QIcon PictureAt(const char* path, QSize size, qreal ratio) {
    QString sharp = QString::fromLatin1(path);
    sharp.insert(sharp.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    QPixmap picture(sharp);
    if (picture.isNull())
        picture = QPixmap(QString::fromLatin1(path));
    QPixmap drawn = picture.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    drawn.setDevicePixelRatio(ratio);
    return QIcon(drawn);
}

// The name under which a push button keeps its face colour, for its style
// to be drawn again at another scale.
constexpr char kFaceProperty[] = "kivraFace";

// A button row: the look as PlaceButton takes it, and the face of a 3D push
// button; a row without a face is the picture button.
struct ButtonRow {
    QPushButton** button;
    ButtonLayout look;
    std::optional<quint32> face = std::nullopt;
};

QPushButton* AddButton(QWidget* window, const ButtonRow& row) {
    auto* button = new CaptionButton(window);
    PlaceButton(button, row.look);
    // Nothing reacts to Enter or Escape; Space presses the focused button.
    button->setAutoDefault(false);
    button->setDefault(false);
    if (row.face)
        button->setProperty(kFaceProperty, *row.face);
    button->setStyleSheet(row.face ? ButtonStyle(*row.face, 1) : SubmitButtonStyle(1));
    *row.button = button;
    return button;
}

// A label row: the look as MakeLabel takes it, and what a label of this
// window may add to it.
struct LabelRow {
    QLabel** label;
    LabelLayout look;
    bool border = false;
    bool centredLine = false;                  // a one-line display whose font is taller than its box
    QString accessibleName = QString();        // only for a caption that never changes
    QString accessibleDescription = QString(); // what a changing caption stands for
};

QLabel* AddLabel(QWidget* window, const LabelRow& row) {
    QLabel* label = MakeLabel(window, row.look);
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
        // cut off. The text keeps its side, the window's leading edge.
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    }
    if (!row.accessibleName.isEmpty())
        label->setAccessibleName(row.accessibleName);
    if (!row.accessibleDescription.isEmpty())
        label->setAccessibleDescription(row.accessibleDescription);
    *row.label = label;
    return label;
}

// A picture row; the pictures themselves are loaded after the layout.
struct PictureRow {
    QLabel** picture;
    const char* name;
    QRect place;
    bool shown;
    QString accessibleName;
};

QLabel* AddPicture(QWidget* window, const PictureRow& row) {
    auto* picture = new QLabel(window);
    picture->setObjectName(QString::fromLatin1(row.name));
    PlaceControl(picture, row.place);
    picture->setAccessibleName(row.accessibleName);
    picture->setVisible(row.shown);
    *row.picture = picture;
    return picture;
}

// The speech balloon's drawing. Its tail points down to the host's head;
// in a window that runs right to left the host stands at the other side, so
// the drawing is flipped to point at him there.
//
// At its layout's own size it is drawn straight from the drawing. In a window
// drawn larger, a drawing a screen wide would be worked out anew on every
// answer, each time the balloon shows; it is drawn once for each size into a
// picture that every answer then shows.
class BalloonPicture : public QSvgWidget {
public:
    BalloonPicture(const QString& file, QWidget* parent, QSize layoutSize)
        : QSvgWidget(file, parent), layoutSize_(layoutSize) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        if (size() == layoutSize_) {
            if (layoutDirection() != Qt::RightToLeft) {
                QSvgWidget::paintEvent(event);
                return;
            }
            QPainter painter(this);
            painter.translate(width(), 0);
            painter.scale(-1, 1);
            renderer()->render(&painter);
            return;
        }
        const qreal ratio = devicePixelRatioF();
        if (drawn_.size() != size() * ratio || drawn_.devicePixelRatio() != ratio) {
            drawn_ = QPixmap(size() * ratio);
            drawn_.setDevicePixelRatio(ratio);
            drawn_.fill(Qt::transparent);
            QPainter painter(&drawn_);
            Draw(painter);
        }
        QPainter(this).drawPixmap(0, 0, drawn_);
    }

private:
    void Draw(QPainter& painter) {
        if (layoutDirection() == Qt::RightToLeft) {
            painter.translate(width(), 0);
            painter.scale(-1, 1);
        }
        renderer()->render(&painter, QRectF(QPointF(0, 0), QSizeF(size())));
    }

    QSize layoutSize_;
    QPixmap drawn_;
};

} // namespace

void MainWindow::BuildLayout() {
    InitLayoutPictures();
    // Where controls overlap, a screen reader must find the one a click
    // reaches; asked before the window's first accessibility event.
    services_.ListChildrenTopmostFirst(this);
    SetUpWindow();
    // Buttons, pictures and labels in the layout's stacking order, topmost first.
    const std::vector<QPushButton*> buttons = MakeButtons();
    MakeFeedbackTimer();
    std::vector<QWidget*> others = MakeFacesAndDisplays();
    for (QWidget* widget : MakeTitlesAndHost())
        others.push_back(widget);
    for (auto it = others.rbegin(); it != others.rend(); ++it)
        (*it)->raise();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        (*it)->raise();
    SetFocusOrder();

    // Drawn as an icon at a scale other than 1, the picture button's picture
    // changes while it is held down as its style sheet's does at scale 1.
    connect(submitButton_, &QPushButton::pressed, this, [this] {
        if (scale_ != 1)
            submitButton_->setIcon(submitPictures_.pressed);
    });
    connect(submitButton_, &QPushButton::released, this, [this] {
        if (scale_ != 1)
            submitButton_->setIcon(submitPictures_.up);
    });

    // Every character typed anywhere in the window passes the window first.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
        // What a label or picture does not use of the pointer reaches the
        // window, whose background moves and resizes it.
        if (!qobject_cast<QPushButton*>(child))
            child->setMouseTracking(true);
    }
}

void MainWindow::FitToWorkArea() {
    // Where the whole window does not fit between the panels, it opens at
    // the largest scale that does, at the free area's corner.
    const QRect free = services_.PrimaryWorkArea();
    if (free.width() >= width() && free.height() >= height() && free.contains(geometry()))
        return;
    const double scale = std::min(1.0, FitScale(scene_.size, free.size(), kSmallestScale));
    setGeometry(QRect(free.topLeft(), (QSizeF(scene_.size) * scale).toSize()));
    DrawAtWindowSize();
}

void MainWindow::StyleButtons(double scale) {
    // A new style sheet costs every button its whole look worked out anew:
    // set only where a border's width in pixels or the picture button's
    // way of drawing changes, not on every step of a resize.
    const auto differ = [scale, before = scale_](int pixels) {
        return LineWidth(pixels, scale) != LineWidth(pixels, before);
    };
    if (differ(2)) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            const QVariant face = button->property(kFaceProperty);
            if (face.isValid())
                button->setStyleSheet(ButtonStyle(face.toUInt(), scale));
        }
    }
    if ((scale == 1) != (scale_ == 1) || differ(1))
        submitButton_->setStyleSheet(SubmitButtonStyle(scale));
    if (scale == 1) {
        submitButton_->setIcon(QIcon());
        return;
    }
    const QSize size = (QSizeF(QPixmap(QString::fromLatin1(kSubmitPicture)).size()) * scale).toSize();
    submitPictures_ = {PictureAt(kSubmitPicture, size, devicePixelRatioF()),
                       PictureAt(kSubmitPressedPicture, size, devicePixelRatioF())};
    submitButton_->setIconSize(size);
    submitButton_->setIcon(submitButton_->isDown() ? submitPictures_.pressed : submitPictures_.up);
}

void MainWindow::SetUpWindow() {
    setObjectName(QStringLiteral("kivra"));
    setWindowTitle(QStringLiteral("KIVRA"));
    setAccessibleName(QStringLiteral("KIVRA"));
    setWindowIcon(QIcon(QString::fromLatin1(kWindowIconPicture)));
    // Placed at the corner of the primary monitor, never centred by the
    // window system; FitToWorkArea makes it smaller where panels leave too
    // little room.
    setGeometry(Twips(kMainWindowPlace).translated(services_.PrimaryScreen().topLeft()));
    setMinimumSize((QSizeF(size()) * kSmallestScale).toSize());
    // The pointer over the background shows where the window's border can
    // be pulled.
    setMouseTracking(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, ColorFromBgr(kDarkBlue));
    setPalette(windowPalette);
    setAutoFillBackground(true);
}

std::vector<QPushButton*> MainWindow::MakeButtons() {
    //: Command button at the left edge: 85x83 px inside its border, Times New Roman 15.75 pt bold;
    //: the caption wraps at blanks, a word wider than 85 px is cut.
    const QString changeLevelCaption = QCoreApplication::translate("MainWindow", "Change LEVEL");
    //: Screen-reader name of the Change LEVEL button.
    const QString changeLevelName = QCoreApplication::translate("MainWindow", "Change the level");
    //: Screen-reader name of the submit button, a picture with no text.
    const QString submitName = QCoreApplication::translate("MainWindow", "Submit the number");
    //: End-of-game button: 37x29 px inside its border, Pump Demi Bold LET 12 pt, one line.
    const QString noCaption = QCoreApplication::translate("MainWindow", "NO");
    //: Screen-reader name of the NO button.
    const QString noName = QCoreApplication::translate("MainWindow", "No, end the program");
    //: End-of-game button: 37x29 px inside its border, Pump Demi Bold LET 12 pt, one line.
    const QString yesCaption = QCoreApplication::translate("MainWindow", "YES");
    //: Screen-reader name of the YES button.
    const QString yesName = QCoreApplication::translate("MainWindow", "Yes, deal again");
    //: Keypad button that empties the entry: 173x37 px inside its border, Smudger LET 26.25 pt bold,
    //: one line.
    const QString delCaption = QCoreApplication::translate("MainWindow", "DEL");
    //: Screen-reader name of the DEL button.
    const QString delName = QCoreApplication::translate("MainWindow", "Delete the number");
    //: Command button at the left edge: 85x83 px inside its border, Times New Roman 15.75 pt bold;
    //: the caption wraps at blanks, a word wider than 85 px is cut.
    const QString exitCaption = QCoreApplication::translate("MainWindow", "EXIT");
    //: Screen-reader name of the EXIT button.
    const QString exitName = QCoreApplication::translate("MainWindow", "Exit the game");
    //: Command button at the left edge: 85x83 px inside its border, Times New Roman 15.75 pt bold;
    //: the caption wraps at blanks, a word wider than 85 px is cut.
    const QString saveCaption = QCoreApplication::translate("MainWindow", "SAVE");
    //: Screen-reader name of the SAVE button.
    const QString saveName = QCoreApplication::translate("MainWindow", "Save the game");
    //: Command button at the left edge: 85x83 px inside its border, Times New Roman 15.75 pt bold;
    //: the caption wraps at blanks, a word wider than 85 px is cut.
    const QString openCaption = QCoreApplication::translate("MainWindow", "OPEN");
    //: Screen-reader name of the OPEN button.
    const QString openName = QCoreApplication::translate("MainWindow", "Open a saved game");

    // The command buttons at the left edge share one look, and so do the
    // end-of-game buttons and the keypad's keys; a key's caption is its
    // digit, which is also what a screen reader reads.
    const auto command = [](const char* name, const QString& caption, int top,
                            const QString& accessibleName) {
        return ButtonLayout{.name = name,
                            .caption = caption,
                            .place = Twips(0, top, 1335, 1300),
                            .font = kCommandFont,
                            .accessibleName = accessibleName};
    };
    const auto endOfGame = [](const char* name, const QString& caption, QRect place,
                              const QString& accessibleName) {
        return ButtonLayout{.name = name,
                            .caption = caption,
                            .place = place,
                            .font = kEndOfGameFont,
                            .shown = false,
                            .accessibleName = accessibleName};
    };
    // Every key is drawn alike but 1, which is a size smaller.
    const auto key = [](const char* name, int digit, const FontLook& font = kKeyFont) {
        const QString caption = QString::number(digit);
        return ButtonLayout{.name = name,
                            .caption = caption,
                            .place = Twips(kDigitPlaces[digit]),
                            .font = font,
                            .accessibleName = caption};
    };
    const ButtonLayout deleteLook{.name = "Cmddel",
                                  .caption = delCaption,
                                  .place = Twips(kDeletePlace),
                                  .font = kKeyFont,
                                  .accessibleName = delName};
    const ButtonLayout submitLook{
        .name = "cmdg", .caption = QString(), .place = Twips(kSubmitPlace), .accessibleName = submitName};

    // The keypad's rows stand in the layout's scattered stacking order on purpose; pinned by
    // LayoutTest.OverlappingControlsStackAsTheTableSaysWithButtonsAlwaysOnTop.
    ButtonRow rows[] = {
        {&changeLevelButton_, command("Command1", changeLevelCaption, 2600, changeLevelName), kTeal},
        {&submitButton_, submitLook},
        {&noButton_, endOfGame("cmdno", noCaption, Twips(3000, 5640, 615, 495), noName), kOlive},
        {&yesButton_, endOfGame("cmdyes", yesCaption, Twips(kYesPlace), yesName), kOlive},
        {&deleteButton_, deleteLook, kOlive},
        {&digitButtons_[1], key("cmd1", 1, kKeyOneFont), kOlive},
        {&digitButtons_[4], key("Cmd4", 4), kOlive},
        {&digitButtons_[7], key("Cmd7", 7), kOlive},
        {&digitButtons_[6], key("Cmd6", 6), kOlive},
        {&digitButtons_[5], key("Cmd5", 5), kOlive},
        {&digitButtons_[3], key("cmd3", 3), kOlive},
        {&digitButtons_[0], key("Cmd0", 0), kOlive},
        {&digitButtons_[9], key("Cmd9", 9), kOlive},
        {&digitButtons_[8], key("Cmd8", 8), kOlive},
        {&digitButtons_[2], key("cmd2", 2), kOlive},
        {&exitButton_, command("Command3", exitCaption, 3900, exitName), kTeal},
        {&saveButton_, command("cmdSave", saveCaption, 1300, saveName), kTeal},
        {&openButton_, command("cmdopen", openCaption, 0, openName), kTeal},
    };
    // The keypad: its keys keep their order when the window is mirrored.
    QRect keypad = Twips(kDeletePlace);
    for (const TwipRect& digit : kDigitPlaces)
        keypad |= Twips(digit);
    std::vector<QPushButton*> buttons;
    for (ButtonRow& row : rows) {
        const bool digit = std::any_of(std::begin(digitButtons_), std::end(digitButtons_),
                                       [&](QPushButton*& digitButton) { return row.button == &digitButton; });
        if (digit || row.button == &deleteButton_)
            row.look.keepsOrderIn = keypad;
        buttons.push_back(AddButton(this, row));
    }
    return buttons;
}

void MainWindow::MakeFeedbackTimer() {
    feedbackTimer_ = new QTimer(this);
    feedbackTimer_->setObjectName(QStringLiteral("Timer1"));
    feedbackTimer_->setInterval(kFeedbackMilliseconds);
    // The tick stops the timer, so each start gives at most one tick; a start
    // while it runs begins the 2000 ms afresh, so an answer always stays up
    // for the full time after its sound.
    feedbackTimer_->setSingleShot(true);
}

std::vector<QWidget*> MainWindow::MakeFacesAndDisplays() {
    std::vector<QWidget*> made;
    //: Screen-reader name of the host's sad face, shown after a miss or a lost round.
    const QString sad = QCoreApplication::translate("MainWindow", "Sad face");
    //: Screen-reader name of the host's smiling face, shown after a hit.
    const QString smiling = QCoreApplication::translate("MainWindow", "Smiling face");
    made.push_back(AddPicture(this, {&sadFace_, "Image4", Twips(9600, 1080, 480, 480), false, sad}));
    made.push_back(AddPicture(this, {&happyFace_, "Image3", Twips(9600, 1080, 480, 480), false, smiling}));
    //: Caption above the chances display: 129x25 px, Small Fonts 15.75 pt bold
    //: italic, one line (a second line is cut off).
    const QString chances = QCoreApplication::translate("MainWindow", "CHANCES");
    const LabelRow rows[] = {
        {.label = &chancesCaption_,
         .look = {.name = "Label7",
                  .caption = chances,
                  .place = Twips(4320, 360, 1935, 375),
                  .textBgr = kYellow,
                  .backBgr = std::nullopt,
                  .font = kChancesCaptionFont},
         .accessibleName = chances},
        {.label = &chancesDisplay_,
         .look = {.name = "txtch",
                  .caption = QString(),
                  .place = Twips(6600, 120, 1335, 855),
                  .textBgr = kGreen,
                  .backBgr = kDarkGrey,
                  .font = kChancesDisplayFont},
         .border = true,
         .centredLine = true,
         //: Screen-reader description of the chances display.
         .accessibleDescription = QCoreApplication::translate("MainWindow", "Chances left")},
        {.label = &entryDisplay_,
         .look = {.name = "Label5",
                  .caption = QString(),
                  .place = Twips(5160, 1680, 4215, 855),
                  .textBgr = kGreen,
                  .backBgr = kDarkGrey,
                  .font = kEntryDisplayFont},
         .border = true,
         .centredLine = true,
         //: Screen-reader description of the entry display, which shows the number keyed in.
         .accessibleDescription = QCoreApplication::translate("MainWindow", "The number keyed in")},
        {.label = &rangeDisplay_,
         .look = {.name = "txtfrmto",
                  .caption = StartingRangeText(),
                  .place = Twips(5160, 1080, 4215, 495),
                  .textBgr = kGreen,
                  .backBgr = kDarkGrey,
                  .font = kRangeDisplayFont},
         .border = true,
         //: Screen-reader description of the range display.
         .accessibleDescription =
             QCoreApplication::translate("MainWindow", "The range of the hidden number")},
    };
    for (const LabelRow& row : rows)
        made.push_back(AddLabel(this, row));
    return made;
}

std::vector<QWidget*> MainWindow::MakeTitlesAndHost() {
    std::vector<QWidget*> made;
    const LabelRow rows[] = {
        {.label = &rightTitle_,
         .look = {.name = "Label3",
                  .caption = QStringLiteral("K I V R A ? "),
                  .place = Twips(10560, 120, 1335, 8655),
                  .textBgr = kYellow,
                  .backBgr = std::nullopt,
                  .font = kTallTitleFont},
         .accessibleName = "KIVRA?"},
        {.label = &leftTitle_,
         .look = {.name = "Label2",
                  .caption = QStringLiteral("K I V R A ?"),
                  .place = Twips(1440, -120, 975, 5295),
                  .textBgr = kYellow,
                  .backBgr = std::nullopt,
                  .font = kShortTitleFont},
         .accessibleName = "KIVRA?"},
        {.label = &hostSays_,
         .look = {.name = "Label1",
                  .caption = QString(),
                  .place = Twips(kHostSaysPlace),
                  .textBgr = kBalloonText,
                  .backBgr = kBalloonBackground,
                  .font = kBalloonFont,
                  .shown = false},
         //: Screen-reader description of the text in the host's speech balloon.
         .accessibleDescription = QCoreApplication::translate("MainWindow", "What the host says")},
    };
    for (const LabelRow& row : rows)
        made.push_back(AddLabel(this, row));
    // The tall title at the right edge says the same; a review of the window
    // reads the program's name once.
    services_.MarkDecorative(leftTitle_);

    // The balloon is a vector drawing, stretched to the control's full size.
    const QRect balloonPlace = Twips(1800, 3360, 2775, 3615);
    auto* balloon = new BalloonPicture(QString::fromLatin1(kBalloonPicture), this, balloonPlace.size());
    balloon->setObjectName(QStringLiteral("Image2"));
    PlaceControl(balloon, balloonPlace);
    //: Screen-reader name of the host's speech balloon.
    balloon->setAccessibleName(QCoreApplication::translate("MainWindow", "Speech balloon"));
    balloon->setVisible(false);
    balloon_ = balloon;
    made.push_back(balloon);

    // In a mirrored window the host stands at the bottom right, not flipped:
    // he faces the player, not a way through the window, and the desktops
    // that mirror every program turn only what shows a direction (arrows,
    // a flow from one side to the other), never a picture of a person, whose
    // face and parting would come out wrong. The balloon's tail turns to him.
    //: Screen-reader name of the picture of the host, at the bottom left.
    const QString host = QCoreApplication::translate("MainWindow", "The host");
    made.push_back(AddPicture(this, {&host_, "ass", Twips(0, 5040, 3300, 3930), true, host}));
    return made;
}

void MainWindow::SetFocusOrder() {
    // Tab walks the keys in the layout's scattered order on purpose, passing hidden ones; pinned by
    // LayoutTest.FocusGoesFirstToOpenAndTabFollowsTheLayoutOrderPassingHiddenButtons.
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
}

} // namespace kivra
