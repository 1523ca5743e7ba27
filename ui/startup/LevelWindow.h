// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The level window "lvls": three levels to choose from and "OK...". It
// decides nothing itself; OK hands over to the start-up's ApplyLevel.

#include "game/GameState.h"
#include "platform/Services.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace kivra {

struct ButtonLayout;

class LevelWindow : public QWidget {
    Q_OBJECT
public:
    // The window stands at its place on the primary monitor as the desktop
    // reports it when the window is made.
    LevelWindow(platform::Services& services, std::function<void()> applyLevel);

    // The level of the first selected option (1 to 3), or 0 when none is.
    int SelectedLevel() const;

    // The one way the window closes: ApplyLevel, once a level is applied.
    void CloseAfterApply();

    // `level` is 1 to 3.
    QRadioButton* LevelOption(int level) const { return levelOptions_.at(level - 1); }
    QLabel* ChancesLabel(int level) const { return chancesLabels_.at(level - 1); }
    QLabel* Heading() const { return heading_; }
    QLabel* Logo() const { return logo_; }
    QPushButton* OkButton() const { return okButton_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void MakeLogo(platform::Services& services);
    QRadioButton* MakeOption(const ButtonLayout& row);
    void MakeOkButton(std::function<void()> applyLevel);
    // Where the window's place is not wholly in the part of the primary
    // monitor that the panels leave free, moves it in, drawn smaller if it
    // must be.
    void FitToWorkArea(const QRect& free);

    QLabel* logo_;
    QLabel* heading_;
    std::array<QRadioButton*, kLevelCount> levelOptions_;
    std::array<QLabel*, kLevelCount> chancesLabels_; // beside each option, its level's chances
    QPushButton* okButton_;
    bool opened_ = false;
    bool closeAllowed_ = false;
};

} // namespace kivra
