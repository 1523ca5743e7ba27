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

// Where the two windows start on a screen W twips wide: as far from its
// middle as on the 12000-twip screen the layout was drawn for (-2580 and
// 11850 there), so that on any width they meet at the middle after the same
// 118 ticks instead of wherever a fixed start happens to stop them.
struct TitleStart {
    float kivLeft;
    float raLeft;
};
TitleStart TitleStartLefts(float screenWidthTwips);

void SetUpTitleWindow(QWidget& window, float left);

// Moves the real window to the pixel nearest to a Left in twips.
void PlaceTitleWindow(QWidget& window, float left);

} // namespace kivra
