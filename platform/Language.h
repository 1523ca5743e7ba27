// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The language the program speaks: the desktop's, when KIVRA has it, and
// English otherwise.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace kivra {

// The languages KIVRA ships besides English, as Qt names them ("de",
// "pt_BR"): those whose texts are compiled into the program, which the build
// takes from translations/LINGUAS.
QStringList ShippedLanguages();

// Installs on the running application the program's texts and Qt's own
// (qtbase) for the first of locale.uiLanguages() that KIVRA ships, and makes
// that the default QLocale (so the accessibility locale says it too), and
// has the windows' fonts drawn in the faces of that language's script.
// Anything installed by an earlier call is removed first, so tests may switch
// languages in one process; English (and every language not shipped) installs
// only the English plural forms. Returns the language installed ("de",
// "pt_BR", or "en").
QString InstallLanguage(const QLocale& locale);

} // namespace kivra
