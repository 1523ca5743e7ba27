#include "ui/main/kivra.h"

#include "assets/LayoutPictures.h"
#include "game/Entry.h"
#include "game/Round.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "savegame/SaveOpenCommands.h"
#include "ui/Labels.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPen>
#include <QPushButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStylePainter>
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
using platform::FileDialogKind;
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

const char* const kFullRange = "FROM  0  TO  100";
const char* const kQuestion = " DO YOU WANT TO DEAL AGAIN?";
const char* const kScoreLead = "YOUR SCORE IS ";

const char* const kSaveFilter = "KIVRA file (*.kvr)|*.kvr|All Files (*.*)|*.*";
const char* const kOpenFilter = "kivra file (*.kvr)|*.kvr";

struct FontSpec {
    const char* face;
    double points;
    bool bold = true;
    bool italic = false;
};

void SetPointSize(QWidget* w, double points) {
    QFont font = w->font();
    font.setPointSizeF(points);
    w->setFont(font);
}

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

// A push button whose caption wraps at blanks, as "Change LEVEL" must to fit
// its narrow button; Qt's own button keeps a caption on one line.
class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        if (isDown())
            area.translate(1, 1);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(area, flags, text());
        // A dotted frame round the caption marks the focus plainly enough to
        // play from the keyboard.
        if (hasFocus() && !text().isEmpty()) {
            painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(painter.boundingRect(area, flags, text()).adjusted(-3, -1, 2, 0));
        }
    }
};

QString Decimal(std::int32_t n) {
    return QString::number(n);
}

} // namespace

kivra::kivra(GameState& game, platform::Services& services, std::function<void()> openLevelWindow,
             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), game_(game), services_(services),
      openLevelWindow_(std::move(openLevelWindow)) {
    InitLayoutPictures();
    BuildLayout();
    ConnectHandlers();

    // The load step.
    txtch->setText(Decimal(game_.chances));
    LoadPictures();
}

void kivra::BuildLayout() {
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
        ButtonSpec{&Command1, "Command1", twips(0, 2600, 1335, 1300), "Change LEVEL", kTeal, {"Times New Roman", 15.75}, true, "Change the level"},
        ButtonSpec{&cmdg, "cmdg", twips(5640, 6840, 3495, 1455), "", 0, {nullptr, 0}, true, "Submit the number"},
        ButtonSpec{&cmdno, "cmdno", twips(3000, 5640, 615, 495), "NO", kOlive, {"Pump Demi Bold LET", 12, false}, false, "No, end the program"},
        ButtonSpec{&cmdyes, "cmdyes", twips(2280, 5640, 615, 495), "YES", kOlive, {"Pump Demi Bold LET", 12, false}, false, "Yes, deal again"},
        ButtonSpec{&Cmddel, "Cmddel", twips(4680, 5880, 2655, 615), "DEL", kOlive, {"Smudger LET", 26.25}, true, "Delete the number"},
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
        ButtonSpec{&Command3, "Command3", twips(0, 3900, 1335, 1300), "EXIT", kTeal, {"Times New Roman", 15.75}, true, "Exit the game"},
        ButtonSpec{&cmdSave, "cmdSave", twips(0, 1300, 1335, 1300), "SAVE", kTeal, {"Times New Roman", 15.75}, true, "Save the game"},
        ButtonSpec{&cmdopen, "cmdopen", twips(0, 0, 1335, 1300), "OPEN", kTeal, {"Times New Roman", 15.75}, true, "Open a saved game"},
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

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kFeedbackMilliseconds);
    // The tick stops the timer, so each start gives at most one tick; a start
    // while it runs begins the 2000 ms afresh, so an answer always stays up
    // for the full time after its sound.
    Timer1->setSingleShot(true);

    auto addPicture = [&](QLabel*& picture, const char* name, QRect place, bool visible,
                          const char* accessibleName) {
        picture = new QLabel(this);
        picture->setObjectName(QString::fromLatin1(name));
        picture->setGeometry(place);
        picture->setAccessibleName(QString::fromLatin1(accessibleName));
        picture->setVisible(visible);
        others.push_back(picture);
    };

    struct LabelSpec {
        QLabel** label;
        const char* name;
        QRect place;
        const char* caption;
        quint32 text;
        std::optional<quint32> background; // none: transparent
        FontSpec font;
        bool border;
        bool centredLine; // a one-line display whose font is taller than its box
        bool visible;
        const char* accessibleName;        // only for a caption that never changes
        const char* accessibleDescription; // what a changing caption stands for
    };
    auto addLabel = [&](const LabelSpec& row) {
        QLabel* label = MakeLabel(this, {.name = row.name,
                                         .caption = QString::fromLatin1(row.caption),
                                         .place = row.place,
                                         .textBgr = row.text,
                                         .backBgr = row.background,
                                         .family = row.font.face,
                                         .points = row.font.points,
                                         .bold = row.font.bold,
                                         .italic = row.font.italic,
                                         .shown = row.visible});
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

    addPicture(Image4, "Image4", twips(9600, 1080, 480, 480), false, "Sad face");
    addPicture(Image3, "Image3", twips(9600, 1080, 480, 480), false, "Smiling face");
    addLabel({&Label7,
              "Label7",
              twips(4320, 360, 1935, 375),
              "CHANCES",
              kYellow,
              std::nullopt,
              {"Small Fonts", 15.75, true, true},
              false,
              false,
              true,
              "CHANCES",
              nullptr});
    addLabel({&txtch,
              "txtch",
              twips(6600, 120, 1335, 855),
              "",
              kGreen,
              kDarkGrey,
              {"Flat Brush", 41.25},
              true,
              true,
              true,
              nullptr,
              "Chances left"});
    addLabel({&Label5,
              "Label5",
              twips(5160, 1680, 4215, 855),
              "",
              kGreen,
              kDarkGrey,
              {"Flat Brush", 36},
              true,
              true,
              true,
              nullptr,
              "The number keyed in"});
    addLabel({&txtfrmto,
              "txtfrmto",
              twips(5160, 1080, 4215, 495),
              "     FROM 1 TO 100",
              kGreen,
              kDarkGrey,
              {"Victorian LET", 20.25},
              true,
              false,
              true,
              nullptr,
              "The range of the hidden number"});
    addLabel({&Label3,
              "Label3",
              twips(10560, 120, 1335, 8655),
              "K I V R A ? ",
              kYellow,
              std::nullopt,
              {"Westwood LET", 72, true, true},
              false,
              false,
              true,
              "KIVRA?",
              nullptr});
    addLabel({&Label2,
              "Label2",
              twips(1440, -120, 975, 5295),
              "K I V R A ?",
              kYellow,
              std::nullopt,
              {"Westwood LET", 44.25, true, true},
              false,
              false,
              true,
              "KIVRA?",
              nullptr});
    addLabel({&Label1,
              "Label1",
              twips(2280, 3720, 1815, 1695),
              "",
              kBalloonText,
              kBalloonBackground,
              {"Short Hand", 20.25, true, true},
              false,
              false,
              false,
              nullptr,
              "What the host says"});

    // The balloon is a vector drawing, stretched to the control's full size.
    auto* balloon = new QSvgWidget(QString::fromLatin1(kBalloonPicture), this);
    balloon->setObjectName(QStringLiteral("Image2"));
    balloon->setGeometry(twips(1800, 3360, 2775, 3615));
    balloon->setAccessibleName(QStringLiteral("Speech balloon"));
    balloon->setVisible(false);
    Image2 = balloon;
    others.push_back(balloon);

    addPicture(ass, "ass", twips(0, 5040, 3300, 3930), true, "The host");

    for (auto it = others.rbegin(); it != others.rend(); ++it)
        (*it)->raise();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        (*it)->raise();

    // The focus order; hidden buttons are passed over by Qt itself.
    const std::array<QWidget*, 18> focusOrder{
        cmdopen,
        cmdSave,
        Command3,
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
        Cmddel,
        cmdyes,
        cmdno,
        cmdg,
        Command1,
    };
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    cmdopen->setFocus();

    // Every character typed anywhere in the window passes the window first.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void kivra::LoadPictures() {
    struct PictureFile {
        QLabel* picture;
        const char* fileName;
    };
    const std::array files{
        PictureFile{ass, "boss2.bmp"},
        PictureFile{Image3, "smile.ico"},
        PictureFile{Image4, "sad.ico"},
    };
    QStringList faults;
    for (const PictureFile& file : files) {
        const QString path = platform::AssetPath(services_, QString::fromLatin1(file.fileName));
        const platform::Picture loaded = services_.LoadPicture(path);
        if (!loaded.ok() || loaded.pixmap.isNull()) {
            faults << (loaded.error.isEmpty()
                           ? QStringLiteral("The picture file \"%1\" could not be read.").arg(path)
                           : loaded.error);
            continue;
        }
        file.picture->setPixmap(loaded.pixmap);
        // A picture control takes its picture's size; it never stretches it.
        file.picture->resize(loaded.pixmap.deviceIndependentSize().toSize());
    }
    // One box for all of them: the player has one thing to do about it.
    if (!faults.isEmpty()) {
        services_.ShowMessage(this, faults.join(QLatin1Char('\n')) +
                                        QStringLiteral("\n\nKIVRA goes on without %1. Installing KIVRA "
                                                       "again puts the missing files back.")
                                            .arg(faults.size() == 1 ? QStringLiteral("this picture")
                                                                    : QStringLiteral("these pictures")));
    }
}

void kivra::ConnectHandlers() {
    connect(cmdg, &QPushButton::clicked, this, [this] { SubmitSequence(); });
    for (int digit = 0; digit <= 9; ++digit)
        connect(digitButtons_[digit], &QPushButton::clicked, this, [this, digit] { DigitClicked(digit); });
    connect(Cmddel, &QPushButton::clicked, this, [this] {
        ClearEntry(cap);
        Label5->clear();
    });
    connect(cmdyes, &QPushButton::clicked, this, [this] { YesClicked(); });
    connect(cmdno, &QPushButton::clicked, this, [this] { services_.EndProgram(); });
    connect(Command3, &QPushButton::clicked, this, [this] { services_.EndProgram(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ChangeLevelClicked(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { SaveGame(); });
    connect(cmdopen, &QPushButton::clicked, this, [this] { OpenGame(); });
    connect(Timer1, &QTimer::timeout, this, [this] { HideFeedback(); });
}

bool kivra::eventFilter(QObject* watched, QEvent* event) {
    // "+" submits whichever control has the focus; every other key goes on to
    // its control as usual, and digits typed on the keyboard reach nothing.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QLatin1String("+")) {
        SubmitSequence();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

CurrentTime kivra::Clock() {
    return [this] { return services_.CurrentTime(); };
}

void kivra::SubmitSequence() {
    const Judgement judgement = SubmitEntry(game_, cap);
    ShowJudgement(judgement);
    // The next hidden number is drawn only now, after the round-end sound.
    if (NextRoundDue(judgement))
        ShowRoundStart(StartRound(game_, Clock()));
}

void kivra::DigitClicked(int digit) {
    if (AppendDigit(cap, digit))
        Label5->setText(QString::fromStdString(EntryText(cap)));
}

void kivra::PlaySound(const char* fileName) {
    // The sound blocks the thread: what the steps before it changed must be
    // on the screen while it plays.
    services_.RepaintNow(this);
    services_.PlaySound(platform::AssetPath(services_, QString::fromLatin1(fileName)));
}

void kivra::ShowRange() {
    txtfrmto->setText(QStringLiteral("FROM  ") + Decimal(game_.lowBound) + QStringLiteral("  TO  ") +
                      QString::fromStdString(TextForm(game_.highBound)));
}

void kivra::ShowJudgement(const Judgement& judgement) {
    if (judgement.narrowing != Narrowing::Unchanged)
        ShowRange();
    if (judgement.aboveHundred) {
        Label1->show();
        Image2->show();
        Label1->setText(QStringLiteral("Invalid Number"));
        Timer1->start();
    }
    switch (judgement.outcome) {
    case Outcome::OutOfRange:
        Label1->show();
        Image2->show();
        Label1->setText(QStringLiteral("Invalid Number"));
        Timer1->start();
        break;
    case Outcome::Miss:
        Label1->show();
        Image2->show();
        Image4->show();
        Label1->setText(QStringLiteral("Try Again"));
        PlaySound("wrong.wav");
        Timer1->start();
        // in 32 bits: a saved game may hold more tries than chances
        txtch->setText(Decimal(std::int32_t{game_.chances} - std::int32_t{game_.tries}));
        break;
    case Outcome::RoundWon:
        Label5->clear();
        Label1->show();
        Image2->show();
        Label1->setText(QStringLiteral("You're Right"));
        PlaySound("right.wav");
        Timer1->start();
        Image3->show();
        txtch->setText(Decimal(game_.chances));
        txtfrmto->setText(QString::fromLatin1(kFullRange));
        break;
    case Outcome::RoundLost:
        Label1->show();
        Image2->show();
        Label1->setText(QStringLiteral("You Lose This Game!!"));
        Image4->show();
        txtfrmto->setText(QString::fromLatin1(kFullRange));
        PlaySound("lose.wav");
        Timer1->start();
        Label5->clear();
        txtch->setText(Decimal(game_.chances));
        break;
    case Outcome::GameOver:
        ShowPrompt(judgement.cause);
        break;
    }
}

void kivra::ShowPrompt(GameOverCause cause) {
    const bool lost = cause == GameOverCause::FifthRoundLost;
    // A prompt raised by a round start keeps the fonts as they are.
    const bool byJudgement = cause == GameOverCause::FifthRoundWon || lost;
    if (cause == GameOverCause::FifthRoundWon)
        Timer1->stop();
    Label1->show();
    Image2->show();
    if (lost)
        Image4->show();
    if (byJudgement)
        SetPointSize(Label1, 13);
    Label1->setText(QString::fromLatin1(kQuestion));
    if (byJudgement)
        SetPointSize(Label5, 15);
    Label5->setText(QString::fromLatin1(kScoreLead) + QString::fromStdString(TextForm(game_.score)));
    PlaySound("score.wav");
    cmdyes->show();
    cmdno->show();
}

void kivra::ShowRoundStart(bool gameOver) {
    txtch->setText(Decimal(game_.chances));
    if (gameOver)
        ShowPrompt(GameOverCause::FiveRoundsPlayed);
}

void kivra::YesClicked() {
    cmdyes->hide();
    cmdno->hide();
    Label1->hide();
    Image2->hide();
    SetPointSize(Label5, 36);
    SetPointSize(Label1, 20);
    txtfrmto->setText(QString::fromLatin1(kFullRange));
    Label5->clear();
    ShowRoundStart(NewGame(game_, cap, Clock()));
}

void kivra::HideFeedback() {
    Image2->hide();
    Image3->hide();
    Image4->hide();
    Label1->hide();
    Timer1->stop();
}

void kivra::ChangeLevelClicked() {
    BeginLevelChange(game_, cap);
    txtfrmto->setText(QString::fromLatin1(kFullRange));
    Label5->clear();
    openLevelWindow_();
}

void kivra::SaveGame() {
    const QString path = services_.AskFileName(this, FileDialogKind::Save, QString::fromLatin1(kSaveFilter));
    if (path.isEmpty())
        return;
    services_.SetBusyPointer(this, true);
    const std::optional<FileError> fault = SaveGameToFile(QFile::encodeName(path).toStdString(), game_);
    services_.SetBusyPointer(this, false);
    if (fault)
        services_.ShowMessage(this, QString::fromStdString(fault->message));
}

void kivra::OpenGame() {
    const QString path = services_.AskFileName(this, FileDialogKind::Open, QString::fromLatin1(kOpenFilter));
    if (!path.isEmpty())
        OpenGameFile(path);
}

void kivra::OpenGameFile(const QString& path) {
    services_.SetBusyPointer(this, true);
    const OpenedGame opened = OpenGameFromFile(QFile::encodeName(path).toStdString(), game_, cap);
    if (!opened.error) {
        txtfrmto->setText(QString::fromStdString(opened.txtfrmto));
        txtch->setText(QString::fromStdString(opened.txtch));
    }
    services_.SetBusyPointer(this, false);
    // The pointer is back before the message, so a failed command leaves the
    // window exactly as it found it.
    if (opened.error)
        services_.ShowMessage(this, QString::fromStdString(opened.error->message));
}

} // namespace kivra
