// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pictures that belong to the windows' layouts. They are compiled into the
// program, so unlike the host, the faces and the sounds they cannot go missing.

namespace kivra {

inline constexpr char kWindowIconPicture[] = ":/kivra/kivra.ico";
inline constexpr char kSubmitPicture[] = ":/kivra/cmdg.bmp";
inline constexpr char kSubmitPressedPicture[] = ":/kivra/cmdg_pressed.bmp";
// A vector drawing, to be drawn stretched to the whole balloon control.
inline constexpr char kBalloonPicture[] = ":/kivra/balloon.svg";
inline constexpr char kLevelLogoPicture[] = ":/kivra/logo.bmp";

// The drawings the host's and the faces' pictures (boss2.bmp, smile.ico and
// sad.ico in the data folder) are made from, for drawing them at another
// size than their own.
inline constexpr char kHostDrawing[] = ":/kivra/drawings/boss2.svg";
inline constexpr char kSmileDrawing[] = ":/kivra/drawings/smile.svg";
inline constexpr char kSadDrawing[] = ":/kivra/drawings/sad.svg";

} // namespace kivra
