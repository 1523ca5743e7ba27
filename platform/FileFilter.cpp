// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileFilter.h"

#include <QStringList>

namespace kivra::platform {
namespace {

// Windows separates the patterns of one entry with ';', Qt with blanks.
QString QtPatterns(const QString& patterns) {
    QStringList out;
    for (const QString& part : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        if (p.isEmpty())
            continue;
        out << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
    }
    return out.join(QLatin1Char(' '));
}

QString Entry(const QString& description, const QString& patterns) {
    const QString desc = description.trimmed();
    const QString qtPatterns = QtPatterns(patterns);
    if (qtPatterns.isEmpty())
        return desc;
    // A description that already shows its pattern, as in "All Files (*.*)",
    // keeps its words, with the pattern in Qt's form.
    const QString shown = QLatin1Char('(') + patterns.trimmed() + QLatin1Char(')');
    if (desc.endsWith(shown))
        return desc.left(desc.size() - shown.size()) + QLatin1Char('(') + qtPatterns + QLatin1Char(')');
    if (desc.isEmpty())
        return QLatin1Char('(') + qtPatterns + QLatin1Char(')');
    return desc + QStringLiteral(" (") + qtPatterns + QLatin1Char(')');
}

} // namespace

QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (filter.trimmed().isEmpty())
        return {};
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
        const QString entry = Entry(parts[i], patterns);
        if (!entry.isEmpty())
            entries << entry;
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace kivra::platform
