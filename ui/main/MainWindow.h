// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: keypad, displays, command buttons, the host with the
// feedback balloon, and the end-of-game prompt. It reads the game and reports
// the player's actions to the rules; it decides nothing about the rules.

#include "game/GameState.h"
#include "game/Judgement.h"
#include "ui/Look.h"
#include "ui/Scene.h"
#include "ui/main/DisplayTexts.h"

#include <QIcon>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace kivra {

namespace platform {
class Services;
}

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the layout, shows the game's chances and loads the pictures, so the
    // chances display already shows the level's chances when the window first
    // appears.
    MainWindow(GameState& game, platform::Services& services, std::function<void()> openLevelWindow,
               QWidget* parent = nullptr);

    // The number being keyed in, for the tests to read.
    double Entry() const { return entry_; }

    // The point sizes of the balloon's text and of the entry display: the
    // prompt after a fifth round's end shrinks them so that the question and
    // the score fit, and YES sets them for the next game.
    static constexpr double kPromptQuestionPoints = kBalloonPromptFont.points;
    static constexpr double kPromptScorePoints = kEntryPromptFont.points;
    static constexpr double kHostPointsAfterYes = kBalloonAfterYesFont.points;
    static constexpr double kEntryPointsAfterYes = kEntryDisplayFont.points;

    // The scale the window's layout is drawn at now: 1 at the layout's own
    // size, and the largest that fits once the player resizes the window.
    double Scale() const { return scale_; }

    // Presents one judgement: balloon, faces, sound, displays, the prompt.
    void ShowJudgement(const Judgement& judgement);

    // Shows a round start; `gameOver` is what StartRound returned.
    void ShowRoundStart(bool gameOver);

    // The feedback timer's tick: balloon and faces go away.
    void HideFeedback();

    void SaveGame();
    void OpenGame();

    // OPEN once the file is chosen: reads the saved game at `path` and shows
    // it, or names the file and the fault in a message and changes nothing.
    void OpenGameFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The layout: controls, style sheets, stacking and focus order; in
    // MainWindowLayout.cpp.
    void BuildLayout();
    void SetUpWindow();
    std::vector<QPushButton*> MakeButtons();
    void MakeFeedbackTimer();
    std::vector<QWidget*> MakeFacesAndDisplays();
    std::vector<QWidget*> MakeTitlesAndHost();
    void SetFocusOrder();
    void LoadPictures();
    void ConnectHandlers();
    // The window's size and scale at start, and the controls' looks at a scale.
    void FitToWorkArea();
    void StyleButtons(double scale);

    // The window as the player moves, resizes and fills the screen with it.
    void DrawAtWindowSize();
    void ToggleFullScreen();
    bool DragWindow(QEvent* event);
    Qt::Edges EdgesAt(QPoint point) const;

    void SubmitSequence();
    void DigitClicked(int digit);
    void YesClicked();
    void ChangeLevelClicked();

    void PlaySound(const char* fileName);
    // Has a screen reader say what a step changed, once it is on the screen.
    void Speak(const QString& text);
    void ShowInvalidNumber();
    void ShowPrompt(GameOverCause cause);
    CurrentTime Clock();

    GameState& game_;
    // The number being keyed in, the entry that game/Entry.h works on and
    // that the judgement reads.
    double entry_ = 0;
    platform::Services& services_;
    std::function<void()> openLevelWindow_;

    // Each control's object name, the name the layout gives it, follows it.
    QPushButton* openButton_ = nullptr;        // cmdopen
    QPushButton* saveButton_ = nullptr;        // cmdSave
    QPushButton* changeLevelButton_ = nullptr; // Command1
    QPushButton* exitButton_ = nullptr;        // Command3
    QPushButton* digitButtons_[10] = {};       // Cmd0 ... Cmd9, some spelled cmd
    QPushButton* deleteButton_ = nullptr;      // Cmddel
    QPushButton* submitButton_ = nullptr;      // cmdg
    QPushButton* yesButton_ = nullptr;         // cmdyes
    QPushButton* noButton_ = nullptr;          // cmdno
    QLabel* chancesCaption_ = nullptr;         // Label7
    QLabel* chancesDisplay_ = nullptr;         // txtch
    QLabel* rangeDisplay_ = nullptr;           // txtfrmto
    QLabel* entryDisplay_ = nullptr;           // Label5
    QLabel* leftTitle_ = nullptr;              // Label2: the "K I V R A ?" beside the command buttons
    QLabel* rightTitle_ = nullptr;             // Label3: the tall "K I V R A ?" at the right edge
    QLabel* host_ = nullptr;                   // ass
    QWidget* balloon_ = nullptr;               // Image2
    QLabel* hostSays_ = nullptr;               // Label1: the text in the balloon
    QLabel* happyFace_ = nullptr;              // Image3
    QLabel* sadFace_ = nullptr;                // Image4
    QTimer* feedbackTimer_ = nullptr;          // Timer1: takes the balloon and the faces away

    // Every control as the layout made it, drawn at `scale_`.
    Scene scene_;
    double scale_ = 1;
    // Where the player pressed the background, until the pointer moves
    // away far enough to move the window.
    std::optional<QPoint> moveFrom_;
    // The picture button's pictures, up and held down, at that scale when it
    // is not 1.
    struct SubmitPictures {
        QIcon up;
        QIcon pressed;
    };
    SubmitPictures submitPictures_;

    // How a round ended, kept to be spoken with the round that follows it,
    // so that the player hears one piece of news and not two.
    std::optional<RoundEnd> roundEnd_;
};

} // namespace kivra
