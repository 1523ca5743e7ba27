#pragma once

// What the two title windows share: no frame, no task-bar entry, no input,
// placed past the window manager so they can stand partly off the screen,
// and a Left kept in exact twips while the real window sits at the nearest
// pixel.

class QWidget;

namespace kivra {

inline constexpr float kTitleTop = 3450;
inline constexpr float kTitleWidth = 2700;
inline constexpr float kTitleHeight = 1470;
inline constexpr unsigned kTitleBackground = 0x800000;

void SetUpTitleWindow(QWidget& window, float left);

// Moves the real window to the pixel nearest to a Left in twips.
void PlaceTitleWindow(QWidget& window, float left);

} // namespace kivra
