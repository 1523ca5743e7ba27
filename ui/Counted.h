// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts with a count in them. Every such text is written in English in its
// plural ("%n chances left.", "%n lines"), marked with QT_TRANSLATE_N_NOOP
// and put into words here; each language gives as many forms as it needs
// (English two, in translations/kivra_en.ts; Polish and Russian three;
// Japanese one) and Qt picks the form the count takes.

#include <QString>

#include <cstdint>

namespace kivra {

// `source` of `context` in the language installed, in the form `count` takes
// and with the count in place of %n. A count below zero (an edited saved game
// can hold one) takes the plural form. Where no program texts are installed at
// all (the saved game's own tests and tools), the English forms compiled into
// this library speak.
QString Counted(const char* context, const char* source, std::int64_t count);

} // namespace kivra
