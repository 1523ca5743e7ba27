// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The languages whose texts must fit: English and every shipped translation.

#include <QLocale>
#include <QString>
#include <QStringList>

#if __has_include("platform/Language.h")
#include "platform/Language.h"
#define KIVRA_HAS_LANGUAGES 1
#endif

namespace kivra::test {

inline QStringList FitLanguages() {
    QStringList languages{QStringLiteral("en")};
#ifdef KIVRA_HAS_LANGUAGES
    for (const char* language : kShippedLanguages)
        languages << QString::fromLatin1(language);
#endif
    return languages;
}

// Installs `language` on the application; returns the language installed.
inline QString InstallFitLanguage(const QString& language) {
#ifdef KIVRA_HAS_LANGUAGES
    return InstallLanguage(QLocale(language));
#else
    return language == QLatin1String("en") ? language : QString();
#endif
}

} // namespace kivra::test
