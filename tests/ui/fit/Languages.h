// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The languages whose texts must fit: English and every shipped translation.

#include "platform/Language.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace kivra::test {

inline QStringList FitLanguages() {
    QStringList languages{QStringLiteral("en")};
    languages << ShippedLanguages();
    return languages;
}

// Installs `language` on the application; returns the language installed.
inline QString InstallFitLanguage(const QString& language) {
    return InstallLanguage(QLocale(language));
}

} // namespace kivra::test
