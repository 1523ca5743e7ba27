#include "ui/startup/TitleWindow.h"

#include "platform/PlatformChoice.h"
#include "platform/Twips.h"

#include <QLabel>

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

TitleWindow::TitleWindow(const char* name, float left, const LabelLayout& title, const LabelLayout& credit)
    : left_(left) {
    setObjectName(QString::fromLatin1(name));
    platform::BypassWindowManager(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(nearestPixel(kTitleWidth), nearestPixel(kTitleHeight));
    FillBackground(this, kTitleBackground);
    SetLeft(left);
    titleLabel_ = MakeLabel(this, title);
    creditLabel_ = MakeLabel(this, credit);
}

void TitleWindow::SetLeft(float twips) {
    left_ = twips;
    move(nearestPixel(left_), nearestPixel(kTitleTop));
}

float TitleWindow::Width() const {
    return kTitleWidth;
}

} // namespace kivra
