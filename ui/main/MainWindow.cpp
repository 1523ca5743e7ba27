// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's handlers and the steps that present the rules' answers.
// The layout itself is in MainWindowLayout.cpp.

#include "ui/main/MainWindow.h"

#include "ui/Counted.h"

#include "assets/LayoutPictures.h"
#include "game/Entry.h"
#include "game/Round.h"
#include "platform/Services.h"
#include "savegame/SaveOpenCommands.h"
#include "ui/FileMessages.h"
#include "ui/Look.h"
#include "ui/main/DisplayTexts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <array>
#include <optional>
#include <utility>

namespace kivra {

using platform::FileDialogKind;

namespace {

// The dialogs' filters: each name with its pattern, in the common dialog's
// "name|pattern" pairs.
QString SaveFilter() {
    //: File type in the Save dialog's list. Keep "(*.kvr)" at its end.
    const QString game = QCoreApplication::translate("MainWindow", "KIVRA file (*.kvr)");
    //: File type in the Save dialog's list. Keep "(*.*)" at its end.
    const QString all = QCoreApplication::translate("MainWindow", "All Files (*.*)");
    return game + QStringLiteral("|*.kvr|") + all + QStringLiteral("|*.*");
}

QString OpenFilter() {
    //: File type in the Open dialog's list. Keep "(*.kvr)" at its end.
    return QCoreApplication::translate("MainWindow", "kivra file (*.kvr)") + QStringLiteral("|*.kvr");
}

// How near the window's border, in pixels, a press takes the border to
// resize the window rather than move it.
constexpr int kBorderGrip = 8;

} // namespace

MainWindow::MainWindow(GameState& game, platform::Services& services, std::function<void()> openLevelWindow,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), game_(game), services_(services),
      openLevelWindow_(std::move(openLevelWindow)) {
    BuildLayout();
    ConnectHandlers();

    // What the window shows from the first moment: the level's chances and the
    // pictures (LayoutTest.ChancesAreShownAndPicturesTakeTheirFilesSizesAtLoad).
    chancesDisplay_->setText(ChancesText(game_.chances));
    LoadPictures();
    // The layout as it now stands, pictures in place, is the scene that
    // every size of the window draws.
    scene_ = RecordScene(*this);
    // Only pictures that loaded are drawn again from their drawings: a
    // missing file stays missing at every size.
    for (const auto& [picture, drawing] : {std::pair{host_, kHostDrawing}, std::pair{happyFace_, kSmileDrawing},
                                           std::pair{sadFace_, kSadDrawing}})
        if (!picture->pixmap().isNull())
            SetSceneDrawing(scene_, picture, QString::fromLatin1(drawing));
    FitToWorkArea();
}

void MainWindow::LoadPictures() {
    struct PictureFile {
        QLabel* picture;
        const char* fileName;
    };
    const std::array files{
        PictureFile{host_, "boss2.bmp"},
        PictureFile{happyFace_, "smile.ico"},
        PictureFile{sadFace_, "sad.ico"},
    };
    QStringList faults;
    for (const PictureFile& file : files) {
        const QString path = platform::AssetPath(services_, QString::fromLatin1(file.fileName));
        // Made for the sharpest screen: the window may be moved to any of them.
        const platform::Picture loaded = services_.LoadPicture(path, nullptr);
        // A BMP or ICO file that gives no picture comes back with an error
        // that names the file and says why: the message's whole line.
        if (!loaded.Ok()) {
            faults << loaded.error;
            continue;
        }
        file.picture->setPixmap(loaded.pixmap);
        // A picture control takes its picture's size; it never stretches it.
        // A mirrored window keeps the picture's right edge where its place has it.
        ResizeControl(file.picture, loaded.pixmap.deviceIndependentSize().toSize());
    }
    // One box for all of them: the player has one thing to do about it.
    if (!faults.isEmpty()) {
        const int missing = static_cast<int>(faults.size());
        //: Message box when pictures of the program are missing. %1 is the list of
        //: them, one a line; %n how many (the English says "this picture" for one).
        //: Keep the empty line after %1.
        const QString message = Counted(
            "MainWindow",
            QT_TRANSLATE_N_NOOP("MainWindow", "%1\n\nKIVRA goes on without these pictures. Installing "
                                              "KIVRA again puts the missing files back."),
            missing);
        services_.ShowMessage(this, message.arg(faults.join(QLatin1Char('\n'))));
    }
}

void MainWindow::ConnectHandlers() {
    connect(submitButton_, &QPushButton::clicked, this, [this] { SubmitSequence(); });
    for (int digit = 0; digit <= 9; ++digit)
        connect(digitButtons_[digit], &QPushButton::clicked, this, [this, digit] { DigitClicked(digit); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] {
        ClearEntry(entry_);
        entryDisplay_->clear();
        Speak(ClearedSpeech());
    });
    connect(yesButton_, &QPushButton::clicked, this, [this] { YesClicked(); });
    connect(noButton_, &QPushButton::clicked, this, [this] { services_.EndProgram(); });
    connect(exitButton_, &QPushButton::clicked, this, [this] { services_.EndProgram(); });
    connect(changeLevelButton_, &QPushButton::clicked, this, [this] { ChangeLevelClicked(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { SaveGame(); });
    connect(openButton_, &QPushButton::clicked, this, [this] { OpenGame(); });
    connect(feedbackTimer_, &QTimer::timeout, this, [this] { HideFeedback(); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // "+" submits whichever control has the focus; every other key goes on to
    // its control as usual, and digits typed on the keyboard reach nothing.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QLatin1String("+")) {
        SubmitSequence();
        return true;
    }
    // F11 fills the screen and gives the window back; Escape gives it back
    // too, as in every program that fills the screen, and does nothing else.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F11 || (key == Qt::Key_Escape && isFullScreen())) {
            ToggleFullScreen();
            return true;
        }
    }
    // The window has no frame: its background is its title bar and its
    // border. Presses on labels and pictures reach it as well, as they pass
    // on what they do not use.
    if (watched == this && DragWindow(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DrawAtWindowSize();
}

void MainWindow::DrawAtWindowSize() {
    if (scene_.controls.empty())
        return;
    const double scale = FitScale(scene_.size, size(), kSmallestScale);
    DrawScene(scene_, scale, CentredOrigin(scene_.size, size(), scale));
    if (scale != scale_)
        StyleButtons(scale);
    scale_ = scale;
}

void MainWindow::ToggleFullScreen() {
    // Only the full-screen state flips: a window maximized before is
    // maximized again after.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

Qt::Edges MainWindow::EdgesAt(QPoint point) const {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return {};
    Qt::Edges edges;
    if (point.x() < kBorderGrip)
        edges |= Qt::LeftEdge;
    if (point.x() >= width() - kBorderGrip)
        edges |= Qt::RightEdge;
    if (point.y() < kBorderGrip)
        edges |= Qt::TopEdge;
    if (point.y() >= height() - kBorderGrip)
        edges |= Qt::BottomEdge;
    return edges;
}

bool MainWindow::DragWindow(QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The window moves once the pressed pointer is dragged, not on the
        // press itself: a double click must reach the window whole.
        if (moveFrom_ && (mouse->buttons() & Qt::LeftButton)) {
            if ((mouse->position().toPoint() - *moveFrom_).manhattanLength() < QApplication::startDragDistance())
                return false;
            moveFrom_.reset();
            return services_.MoveOrResizeWindow(this, {});
        }
        // The pointer shows which way a press would pull the window.
        if (mouse->buttons() != Qt::NoButton)
            return false;
        const Qt::Edges edges = EdgesAt(mouse->position().toPoint());
        if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
            setCursor(Qt::SizeFDiagCursor);
        else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
            setCursor(Qt::SizeBDiagCursor);
        else if (edges & (Qt::LeftEdge | Qt::RightEdge))
            setCursor(Qt::SizeHorCursor);
        else if (edges)
            setCursor(Qt::SizeVerCursor);
        else
            unsetCursor();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        moveFrom_.reset();
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        // As on a title bar: a double click maximizes and gives back.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || isFullScreen())
            return false;
        setWindowState(windowState() ^ Qt::WindowMaximized);
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || isFullScreen())
        return false;
    const Qt::Edges edges = EdgesAt(mouse->position().toPoint());
    if (edges)
        return services_.MoveOrResizeWindow(this, edges);
    moveFrom_ = mouse->position().toPoint();
    return true;
}

CurrentTime MainWindow::Clock() {
    return [this] { return services_.CurrentTime(); };
}

void MainWindow::SubmitSequence() {
    const Judgement judgement = JudgeTry(game_, entry_);
    ShowJudgement(judgement);
    // The next hidden number is drawn only now, after the round-end sound.
    if (NextRoundDue(judgement))
        ShowRoundStart(StartRound(game_, Clock()));
}

void MainWindow::DigitClicked(int digit) {
    if (AppendDigit(entry_, digit))
        entryDisplay_->setText(EntryDisplayText(entry_));
    // The number, not the digit: a digit past the largest entry is refused
    // and the number stays as it was. Only a digit makes the entry more than
    // 0, and it shows the entry as it does so; every other step that writes
    // the display also sets the entry to 0. So the number spoken is always
    // the one on show.
    Speak(EntrySpeech(entry_));
}

void MainWindow::PlaySound(const char* fileName) {
    // The sound blocks the thread: what the steps before it changed must be
    // on the screen while it plays.
    services_.RepaintNow(this);
    services_.PlaySound(platform::AssetPath(services_, QString::fromLatin1(fileName)));
}

void MainWindow::Speak(const QString& text) {
    // Spoken only after the sound (the screen reader cannot ask the program
    // anything while a sound blocks it) and after the window is drawn, so
    // that the speech never holds back what the player sees.
    services_.RepaintNow(this);
    services_.Announce(this, text);
}

void MainWindow::ShowInvalidNumber() {
    hostSays_->show();
    balloon_->show();
    hostSays_->setText(InvalidNumberText());
    feedbackTimer_->start();
}

void MainWindow::ShowJudgement(const Judgement& judgement) {
    if (judgement.narrowing != Narrowing::Unchanged)
        rangeDisplay_->setText(PlayRangeText(game_));
    // Deliberately before the outcome's own step and not instead of it: a try
    // above 100 that is still in range shows "Invalid Number" and starts the
    // timer, and then a miss or a win writes its own text over it and starts
    // the timer afresh. Only an out-of-range try keeps "Invalid Number".
    if (judgement.aboveHundred)
        ShowInvalidNumber();
    // The arms share most steps but not their order, which decides what shows
    // while each sound plays and after it: FeedbackTest's
    // MissShowsTheSadFaceBeforeItsSoundAndTheChancesLeftAfter,
    // OutOfRangeAnswersWithoutSoundOrFaceAndKeepsTheChancesShown,
    // WonRoundSmilesOnlyAfterItsSoundAndStartsTheNextRoundAfterThat,
    // LostRoundShowsTheFullRangeAndSadFaceBeforeItsSoundAndEmptiesTheEntryAfter and the
    // FifthRound tests keep each arm's order, and SpeechTest.SpeaksOnceAfterTheSoundAndTheDrawing
    // keeps the speech last.
    switch (judgement.outcome) {
    case Outcome::OutOfRange:
        ShowInvalidNumber();
        Speak(OutOfRangeSpeech(game_));
        break;
    case Outcome::Miss:
        hostSays_->show();
        balloon_->show();
        sadFace_->show();
        hostSays_->setText(TryAgainText());
        PlaySound("wrong.wav");
        feedbackTimer_->start();
        chancesDisplay_->setText(ChancesText(ChancesLeft(game_)));
        Speak(MissSpeech(game_));
        break;
    case Outcome::RoundWon:
        entryDisplay_->clear();
        hostSays_->show();
        balloon_->show();
        hostSays_->setText(RightText());
        PlaySound("right.wav");
        feedbackTimer_->start();
        happyFace_->show();
        chancesDisplay_->setText(ChancesText(game_.chances));
        rangeDisplay_->setText(FullRangeText());
        roundEnd_ = RoundEnd::Won;
        break;
    case Outcome::RoundLost:
        hostSays_->show();
        balloon_->show();
        hostSays_->setText(LoseText());
        sadFace_->show();
        rangeDisplay_->setText(FullRangeText());
        PlaySound("lose.wav");
        feedbackTimer_->start();
        entryDisplay_->clear();
        chancesDisplay_->setText(ChancesText(game_.chances));
        roundEnd_ = RoundEnd::Lost;
        break;
    case Outcome::GameOver:
        ShowPrompt(judgement.cause);
        break;
    }
}

void MainWindow::ShowPrompt(GameOverCause cause) {
    const bool lost = cause == GameOverCause::FifthRoundLost;
    // A prompt raised by a round start (five rounds played) keeps the fonts
    // as they are, on purpose: only a fifth round's end shrinks the question
    // and the score. Do not shrink them here too.
    const bool byJudgement = cause == GameOverCause::FifthRoundWon || lost;
    if (cause == GameOverCause::FifthRoundWon)
        feedbackTimer_->stop();
    hostSays_->show();
    balloon_->show();
    if (lost)
        sadFace_->show();
    if (byJudgement)
        SetScenePoints(scene_, hostSays_, kPromptQuestionPoints, scale_);
    hostSays_->setText(QuestionText());
    if (byJudgement)
        SetScenePoints(scene_, entryDisplay_, kPromptScorePoints, scale_);
    entryDisplay_->setText(ScoreText(game_));
    PlaySound("score.wav");
    yesButton_->show();
    noButton_->show();
    Speak(PromptSpeech(game_));
}

void MainWindow::ShowRoundStart(bool gameOver) {
    chancesDisplay_->setText(ChancesText(game_.chances));
    const std::optional<RoundEnd> ended = std::exchange(roundEnd_, std::nullopt);
    if (gameOver)
        ShowPrompt(GameOverCause::FiveRoundsPlayed);
    else if (ended)
        Speak(NextRoundSpeech(*ended, game_));
}

void MainWindow::YesClicked() {
    yesButton_->hide();
    noButton_->hide();
    hostSays_->hide();
    balloon_->hide();
    SetScenePoints(scene_, entryDisplay_, kEntryPointsAfterYes, scale_);
    // YES sets the balloon's text to a whole 20 points, not the 20.25 of its
    // row in MainWindowLayout.cpp: from the first new game on, the host
    // speaks a quarter point smaller. That is how the window looks after YES,
    // and FeedbackTest.AnswersWhileThePromptShowsUseTheSmallFontsAndYes...
    // holds it; leave it at 20.
    SetScenePoints(scene_, hostSays_, kHostPointsAfterYes, scale_);
    rangeDisplay_->setText(FullRangeText());
    entryDisplay_->clear();
    ShowRoundStart(NewGame(game_, entry_, Clock()));
    Speak(NewGameSpeech(game_));
}

void MainWindow::HideFeedback() {
    balloon_->hide();
    happyFace_->hide();
    sadFace_->hide();
    hostSays_->hide();
    feedbackTimer_->stop();
}

void MainWindow::ChangeLevelClicked() {
    BeginLevelChange(game_, entry_);
    rangeDisplay_->setText(FullRangeText());
    entryDisplay_->clear();
    openLevelWindow_();
}

void MainWindow::SaveGame() {
    const QString path = services_.AskFileName(this, FileDialogKind::Save, SaveFilter());
    if (path.isEmpty())
        return;
    services_.SetBusyPointer(this, true);
    const std::optional<FileError> fault = SaveGameToFile(QFile::encodeName(path).toStdString(), game_);
    services_.SetBusyPointer(this, false);
    if (fault)
        services_.ShowMessage(this, FileErrorMessage(*fault));
    else
        Speak(GameSavedSpeech(path));
}

void MainWindow::OpenGame() {
    const QString path = services_.AskFileName(this, FileDialogKind::Open, OpenFilter());
    if (!path.isEmpty())
        OpenGameFile(path);
}

void MainWindow::OpenGameFile(const QString& path) {
    services_.SetBusyPointer(this, true);
    const std::optional<FileError> fault =
        OpenGameFromFile(QFile::encodeName(path).toStdString(), game_, entry_);
    if (!fault) {
        rangeDisplay_->setText(OpenedRangeText(game_));
        chancesDisplay_->setText(ChancesText(ChancesLeft(game_)));
    }
    services_.SetBusyPointer(this, false);
    // The pointer is back before the message, so a failed command leaves the
    // window exactly as it found it.
    if (fault)
        services_.ShowMessage(this, FileErrorMessage(*fault));
    else
        Speak(GameOpenedSpeech(game_));
}

} // namespace kivra
