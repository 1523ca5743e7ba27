#include "platform/PlatformChoice.h"

#include <QWidget>
#include <QtGlobal>

namespace kivra::platform {

QByteArray PlatformToUse(const QByteArray& qpaPlatform, const QByteArray& display) {
#if defined(Q_OS_LINUX)
    if (qpaPlatform.isEmpty() && !display.isEmpty())
        return QByteArrayLiteral("xcb");
#else
    Q_UNUSED(qpaPlatform);
    Q_UNUSED(display);
#endif
    return {};
}

void ChoosePlatform() {
    const QByteArray platform = PlatformToUse(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

void BypassWindowManager(QWidget* window) {
    if (!window)
        return;
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
}

} // namespace kivra::platform
