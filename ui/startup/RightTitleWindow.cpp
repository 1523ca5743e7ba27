#include "ui/startup/RightTitleWindow.h"

#include "platform/Twips.h"

namespace kivra {

using platform::twips;

// The title label is wider than the window; the window's edge cuts it off.
RightTitleWindow::RightTitleWindow(float screenWidthTwips)
    : TitleWindow("RA", TitleStartLefts(screenWidthTwips).raLeft,
                  {.name = "Label1",
                   .caption = QStringLiteral("RA?!"),
                   .place = twips(0, 120, 2775, 975),
                   .textBgr = 0x80FFFF,
                   .backBgr = 0x800000,
                   .family = "Highlight LET",
                   .points = 48,
                   .bold = true},
                  {.name = "Label2",
                   .caption = QStringLiteral("AVO"),
                   .place = twips(0, 1080, 615, 375),
                   .textBgr = 0x80FFFF,
                   .backBgr = std::nullopt,
                   .family = "Times New Roman",
                   .points = 15.75,
                   .bold = true,
                   .shown = false}) {}

} // namespace kivra
