#include "ui/startup/TitleWindow.h"

#include "platform/PlatformChoice.h"
#include "platform/Twips.h"
#include "ui/Labels.h"

#include <QWidget>

#include <cmath>

namespace kivra {

namespace {

int nearestPixel(float t) {
    return int(std::lround(double(t) / platform::kTwipsPerPixel));
}

} // namespace

TitleStart TitleStartLefts(float screenWidthTwips) {
    const float middle = screenWidthTwips / 2.0f;
    return {middle - 6000.0f - 2580.0f, middle + 6000.0f - 150.0f};
}

void SetUpTitleWindow(QWidget& window, float left) {
    platform::BypassWindowManager(&window);
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setFixedSize(nearestPixel(kTitleWidth), nearestPixel(kTitleHeight));
    FillBackground(&window, kTitleBackground);
    PlaceTitleWindow(window, left);
}

void PlaceTitleWindow(QWidget& window, float left) {
    window.move(nearestPixel(left), nearestPixel(kTitleTop));
}

} // namespace kivra
