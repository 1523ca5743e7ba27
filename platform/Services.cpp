// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Services.h"

namespace kivra::platform {

QString AssetPath(Services& services, const QString& fileName) {
    return services.ProgramFolder() + QLatin1Char('/') + fileName;
}

} // namespace kivra::platform
