#pragma once

// The main window: keypad, displays, command buttons, the host with the
// feedback balloon, and the end-of-game prompt. It reads the game and reports
// the player's actions to the rules; it decides nothing about the rules.

#include "game/GameState.h"
#include "game/Judgement.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace kivra {

namespace platform {
class Services;
}

class kivra : public QWidget {
    Q_OBJECT

public:
    // Builds the layout and runs the load step, so the chances display already
    // shows the level's chances when the window first appears.
    kivra(GameState& game, platform::Services& services, std::function<void()> openLevelWindow,
          QWidget* parent = nullptr);

    // The number being keyed in.
    double cap = 0;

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

private:
    void BuildLayout();
    void LoadPictures();
    void ConnectHandlers();

    void SubmitSequence();
    void DigitClicked(int digit);
    void YesClicked();
    void ChangeLevelClicked();

    void PlaySound(const char* fileName);
    void ShowPrompt(GameOverCause cause);
    void ShowRange();
    CurrentTime Clock();

    GameState& game_;
    platform::Services& services_;
    std::function<void()> openLevelWindow_;

    QPushButton* Command1 = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* cmdg = nullptr;
    QPushButton* cmdno = nullptr;
    QPushButton* cmdyes = nullptr;
    QPushButton* Cmddel = nullptr;
    QPushButton* digitButtons_[10] = {};
    QPushButton* Command3 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdopen = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* txtch = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* txtfrmto = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Image2 = nullptr;
    QLabel* ass = nullptr;
};

} // namespace kivra
