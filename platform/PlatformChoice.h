#pragma once

#include <QByteArray>

class QWidget;

namespace kivra::platform {

// The windowing platform to ask Qt for, given the QT_QPA_PLATFORM and DISPLAY
// settings, or the empty text to leave Qt's choice alone. X is preferred when
// reachable, since Wayland lets no program place its own windows.
QByteArray PlatformToUse(const QByteArray& qpaPlatform, const QByteArray& display);

// Call at the start of main(), before the QApplication is made.
void ChoosePlatform();

// Makes a window that takes no input stand where it is put, partly off the
// screen if need be, with no frame and no task-bar entry. Call before showing.
void BypassWindowManager(QWidget* window);

} // namespace kivra::platform
