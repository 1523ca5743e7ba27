// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Counted.h"

#include <QCoreApplication>
#include <QTranslator>

namespace kivra {

namespace {

// The English plural forms, asked directly when the installed translators
// know nothing of a text; the program itself installs them at start.
const QTranslator& EnglishForms() {
    static const QTranslator* forms = [] {
        auto* translator = new QTranslator;
        if (!translator->load(QStringLiteral(":/i18n/kivra_en.qm")))
            qWarning("kivra: the English plural forms are not compiled in");
        return translator;
    }();
    return *forms;
}

QString Translated(const char* context, const char* source, int count) {
    QString text = QCoreApplication::translate(context, source, nullptr, count);
    if (text == QString::fromUtf8(source).replace(QLatin1String("%n"), QString::number(count))) {
        const QString english = EnglishForms().translate(context, source, nullptr, count);
        if (!english.isEmpty())
            text = QString(english).replace(QLatin1String("%n"), QString::number(count));
    }
    return text;
}

} // namespace

QString Counted(const char* context, const char* source, std::int64_t count) {
    if (count >= 0 && count <= INT32_MAX)
        return Translated(context, source, static_cast<int>(count));
    // Qt picks a form, and puts the count in for %n, only for counts of 0 and
    // more. A stand-in count that every language puts in its plural (English
    // says "-1 chances left.") picks the form, then gives way to the count.
    constexpr int kPluralStandIn = 1000007;
    return Translated(context, source, kPluralStandIn)
        .replace(QString::number(kPluralStandIn), QString::number(count));
}

} // namespace kivra
