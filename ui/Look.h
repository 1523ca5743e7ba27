// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the windows look: the colours they use, named once here, and the rows
// in which a window gives its labels and buttons. One row says where a
// control stands, how it looks and whether it shows at start, so all that
// makes up one control can be read, and checked against a screenshot, in one
// place.

#include <QFont>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QWidget;

namespace kivra {

// The windows' colours as 24-bit values written 0xBBGGRR, blue in the high
// byte (so kNavy is 0x800000); ui/Twips.h turns them into QColor.
inline constexpr quint32 kBlack = 0x000000;
inline constexpr quint32 kWhite = 0xFFFFFF;
inline constexpr quint32 kSilver = 0xC0C0C0;      // the face of the picture button
inline constexpr quint32 kDarkGrey = 0x404040;    // behind the main window's displays
inline constexpr quint32 kDarkBlue = 0x80251E;    // the main window
inline constexpr quint32 kNavy = 0x800000;        // the title windows and the level window
inline constexpr quint32 kTeal = 0xC0C000;        // the command buttons
inline constexpr quint32 kOlive = 0x008080;       // the keypad and the prompt's buttons
inline constexpr quint32 kYellow = 0x00FFFF;      // the main window's titles, the level heading
inline constexpr quint32 kLightYellow = 0x80FFFF; // the title windows' text, the level options
inline constexpr quint32 kGreen = 0x00FF00;       // the main window's displays
inline constexpr quint32 kLightGreen = 0x80FF80;  // the chances beside the level options

// A font of the layout: a name the font table knows (platform/Fonts.h), a
// size in points and a style.
struct FontLook {
    const char* family = nullptr; // none: the desktop's own font
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// Every font the windows draw their texts in, each written once, by its role.
inline constexpr FontLook kCommandFont{"Times New Roman", 15.75, true}; // and the headings
inline constexpr FontLook kEndOfGameFont{"Pump Demi Bold LET", 12};     // YES and NO
inline constexpr FontLook kKeyFont{"Smudger LET", 26.25, true};         // the keypad and DEL
inline constexpr FontLook kKeyOneFont{"Smudger LET", 24, true};         // the key 1 alone
inline constexpr FontLook kChancesCaptionFont{"Small Fonts", 15.75, true, true};
inline constexpr FontLook kChancesDisplayFont{"Flat Brush", 41.25, true};
inline constexpr FontLook kEntryDisplayFont{"Flat Brush", 36, true};
inline constexpr FontLook kRangeDisplayFont{"Victorian LET", 20.25, true};
inline constexpr FontLook kTallTitleFont{"Westwood LET", 72, true, true};
inline constexpr FontLook kShortTitleFont{"Westwood LET", 44.25, true, true};
inline constexpr FontLook kBalloonFont{"Short Hand", 20.25, true, true};
inline constexpr FontLook kLevelOptionFont{"Times New Roman", 12, true};
inline constexpr FontLook kLevelChancesFont{"Times New Roman", 12, false, true};
inline constexpr FontLook kTitleFont{"Highlight LET", 48, true};
// The end-of-game prompt shrinks the balloon's text and the score so that
// the question and the score fit; YES sets them for the next game, the
// balloon's a whole 20 points, a quarter point smaller than at the start.
inline constexpr FontLook kBalloonPromptFont{"Short Hand", 13, true, true};
inline constexpr FontLook kBalloonAfterYesFont{"Short Hand", 20, true, true};
inline constexpr FontLook kEntryPromptFont{"Flat Brush", 15, true};

struct LabelLayout {
    const char* name;
    QString caption;
    QRect place; // logical pixels, written with Twips(left, top, width, height)
    quint32 textBgr;
    std::optional<quint32> backBgr; // none: transparent, the window shows through
    FontLook font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool shown = true;
};

QLabel* MakeLabel(QWidget* parent, const LabelLayout& layout);

// A button's row; its colours are the window's own affair, as a push button
// of the main window paints them from a style sheet and an option button of
// the level window from its palette.
struct ButtonLayout {
    const char* name;
    QString caption;    // in the player's language
    QRect place;        // logical pixels, written with Twips(left, top, width, height)
    FontLook font = {}; // none: the desktop's own font
    bool shown = true;
    QString accessibleName = QString(); // empty: the caption is read
    // The group of keys the button belongs to, when that group keeps its
    // keys' order in a window that runs right to left (see PlaceControl).
    QRect keepsOrderIn = QRect();
};

// Puts a control at its place in its window. In a window that runs right to
// left (the player's language is written so), the place is mirrored as those
// desktops mirror every program: x' = W - x - w, the window's width W. A
// group given in `keepsOrderIn` mirrors as a whole while its controls keep
// their order and spacing inside it, as a keypad does: telephone and
// calculator keypads read 1 2 3 from left to right in every language. In a
// window that runs left to right the place is taken as it is.
void PlaceControl(QWidget* control, const QRect& place, const QRect& keepsOrderIn = QRect());

// Gives a placed control a new size, keeping the corner its place counts
// from: the left edge in a window that runs left to right, the right edge in
// one that runs right to left.
void ResizeControl(QWidget* control, const QSize& size);

// The alignment that puts a text at the leading edge of its window, the
// right edge in a window that runs right to left, whatever the direction
// of the text itself (digits alone read left to right).
Qt::Alignment LeadingAlignment(const QWidget* window, Qt::Alignment alignment);

// Names, places and dresses a button the window has made of the kind it needs.
void PlaceButton(QAbstractButton* button, const ButtonLayout& layout);

// A window or control filled with one colour behind its children.
void FillBackground(QWidget* widget, quint32 bgr);

// A text colour for a control, leaving its other colours to its parent.
void SetTextColor(QWidget* widget, quint32 bgr);

QFont LayoutFont(const FontLook& look);

// Every font above as the windows get it in the language the game speaks,
// and the desktop's own font, for the start-up to look up ahead of need.
std::vector<QFont> WindowFonts();

} // namespace kivra
