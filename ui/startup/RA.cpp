/*
 * Builds the right title window with its two labels and keeps its horizontal position as a float
 * in twips, which each move stores first and then applies to the real window.
 */
#include "ui/startup/RA.h"

#include "platform/Twips.h"
#include "ui/Labels.h"
#include "ui/startup/TitleWindow.h"

#include <QLabel>

namespace kivra {

using platform::twips;

// On a screen 12000 twips wide the start is 6000 + 6000 - 150 = 11850, so only a 150-twip sliver
// shows at the right edge.
RA::RA(float screenWidthTwips) : left(TitleStartLefts(screenWidthTwips).raLeft) {
    setObjectName(QStringLiteral("RA"));
    SetUpTitleWindow(*this, left);
    // Label1 is wider than the window; the window's edge cuts it off.
    Label1 = MakeLabel(this, {.name = "Label1",
                              .caption = QStringLiteral("RA?!"),
                              .place = twips(0, 120, 2775, 975),
                              .textBgr = 0x80FFFF,
                              .backBgr = 0x800000,
                              .family = "Highlight LET",
                              .points = 48,
                              .bold = true});
    // Nothing in this class shows the label again; that is done through the public pointer.
    Label2 = MakeLabel(this, {.name = "Label2",
                              .caption = QStringLiteral("AVO"),
                              .place = twips(0, 1080, 615, 375),
                              .textBgr = 0x80FFFF,
                              .backBgr = std::nullopt,
                              .family = "Times New Roman",
                              .points = 15.75,
                              .bold = true,
                              .shown = false});
}

// Left() returns this stored value, not the widget's pixel position, so steps smaller than a pixel
// add up instead of being rounded away.
void RA::SetLeft(float twips) {
    left = twips;
    PlaceTitleWindow(*this, left);
}

// In twips, like Left(), unlike QWidget::width(), which counts pixels.
float RA::Width() const {
    return kTitleWidth;
}

} // namespace kivra
