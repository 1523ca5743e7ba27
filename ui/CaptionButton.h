// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A push button whose caption wraps at blanks, as "Change LEVEL" must to fit
// its narrow button; Qt's own button keeps a caption on one line.

#include <QPushButton>

namespace kivra {

class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace kivra
