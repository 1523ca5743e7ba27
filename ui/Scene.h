// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window's controls drawn at one uniform scale. The layout places every
// control at scale 1; a window that the player may resize keeps that
// arrangement, its scene, and draws it at the largest scale that fits, with
// places, fonts and pictures all multiplied alike, so that the window looks
// the same at every size, only larger or smaller. At scale 1 and the
// layout's own size every control stands exactly where the layout put it.

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace kivra {

// The smallest scale a window is drawn at: the windows' smallest texts, the
// end-of-game buttons' and the level window's 12-point captions, come out
// at 7.2 points, about 10 pixels on a screen of 96 dots an inch, the
// smallest size at which their capitals stay apart and readable.
inline constexpr double kSmallestScale = 0.6;

// One control as the layout made it, at scale 1.
struct SceneControl {
    QWidget* control;
    QRect place; // in the window, mirrored where the window runs right to left
    QFont font;
    int frameWidth = 0;   // a label's border
    int indent = -1;      // a label's text's distance from its border; -1: Qt's own
    QSize room = {};      // what a label leaves its text inside its border and indent
    QPixmap picture = {}; // a picture control's picture, drawn larger or smaller with it
    QString drawing = {}; // the vector drawing the picture is made from, if there is one
};

struct Scene {
    QSize size; // the layout's size at scale 1
    std::vector<SceneControl> controls;
};

// The scene of a window as it stands: every child control's place, font
// size and, for a picture label, its picture.
Scene RecordScene(const QWidget& window);

// The largest scale at which a scene of `layout` fits `space`, and never
// below `smallest`: below that the window's smallest text would be too small
// to read, and the window keeps to the size that scale gives.
double FitScale(QSize layout, QSize space, double smallest);

// The corner at which the scene, drawn at `scale`, stands centred in `space`.
QPoint CentredOrigin(QSize layout, QSize space, double scale);

// A place of the layout at a scale, its corners rounded to the nearest
// pixel so that controls that touch at scale 1 touch at every scale.
QRect ScaledPlace(const QRect& place, double scale, QPoint origin);

// Puts every control of the scene at its place, font and picture size for
// that scale, the scene's corner at `origin`.
void DrawScene(const Scene& scene, double scale, QPoint origin);

// Gives one control of the scene a new font size at scale 1, as a window
// does when a text must shrink to fit, and draws it at the scene's scale.
void SetScenePoints(Scene& scene, QWidget* control, double points, double scale);

// Has a picture of the scene drawn from the vector drawing it is made from
// at any scale but 1, sharp at every size, rather than from its pixels.
void SetSceneDrawing(Scene& scene, QWidget* picture, const QString& drawing);

// A font of the layout at a scale. Letters are drawn to whole pixels, so a
// font at exactly `scale` times its size may come out a little taller or
// wider than `scale` times its drawing at scale 1, and a text that just fits
// its box at scale 1 would be cut off. The size is therefore the largest,
// up to `scale` times, whose lines and letters are no taller and no wider
// than that.
QFont FontAtScale(const QFont& font, double scale);

} // namespace kivra
