// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PlatformChoice.h"

#include <QWidget>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#if defined(Q_OS_LINUX)
#include <wayland-client-core.h>
#include <xcb/xcb.h>
#endif

namespace kivra::platform {

// Settles, before Qt starts, which windowing platform it loads: ChoosePlatform probes the
// displays, PlatformToUse turns the findings into a name, and the name reaches Qt through
// QT_QPA_PLATFORM. Each probe closes its connection at once, so Qt later opens its own.
// BypassWindowManager stands apart and prepares a single window.
const char* const kNoDisplayMessage =
    "kivra: cannot open an X or Wayland display (DISPLAY and WAYLAND_DISPLAY name none that answers)";

QByteArray PlatformToUse(const Displays& displays) {
    if (!displays.qpaPlatform.isEmpty())
        return {};
    if (displays.x)
        return QByteArrayLiteral("xcb");
    if (displays.wayland)
        return QByteArrayLiteral("wayland");
    return QByteArrayLiteral("none");
}

namespace {

#if defined(Q_OS_LINUX)
// Connecting is the one sure test: a named display may be gone, or refuse us.
bool XAnswers() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    // xcb_connect hands back an object even when it fails, so the error is read first and the
    // object is released either way.
    xcb_disconnect(connection);
    return answers;
}

bool WaylandAnswers() {
    // Without WAYLAND_DISPLAY the library tries wayland-0, as Qt would.
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    wl_display_disconnect(display);
    return true;
}
#endif

} // namespace

void ChoosePlatform() {
#if defined(Q_OS_LINUX)
    Displays displays;
    displays.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    if (displays.qpaPlatform.isEmpty()) {
        displays.x = XAnswers();
        // Wayland is tried only when X is silent: with both running, x is true, wayland stays
        // false and the choice is still xcb.
        displays.wayland = !displays.x && WaylandAnswers();
    }
    const QByteArray platform = PlatformToUse(displays);
    if (platform == "none") {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        std::exit(EXIT_FAILURE);
    }
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
#endif
}

void BypassWindowManager(QWidget* window) {
    if (!window)
        return;
    // This replaces the window's earlier flags and would hide a window already on the screen.
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
}

} // namespace kivra::platform
