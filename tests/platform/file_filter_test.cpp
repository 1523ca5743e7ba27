// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that a dialog's file filter turns into Qt's form and that "all
// files" also matches names without a dot.

#include "platform/FileFilter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kivra::platform {
namespace {

// Proves that each "Description|pattern" pair becomes one Qt entry whose
// parentheses hold patterns that work on Linux.
TEST(FileFilter, ConvertsToQtForm) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"KIVRA file (*.kvr)|*.kvr|All Files (*.*)|*.*", "KIVRA file (*.kvr);;All Files (*)"},
        {"KIVRA file|*.kvr", "KIVRA file (*.kvr)"},
        {"All Files|*.*", "All Files (*)"},
        {"Pictures|*.bmp;*.ico", "Pictures (*.bmp *.ico)"},
        {"Pictures (*.bmp;*.ico)|*.bmp;*.ico", "Pictures (*.bmp *.ico)"},
        {"Saved games (kvr)|*.kvr", "Saved games (kvr) (*.kvr)"},
        {"|*.kvr", "(*.kvr)"},
        {"KIVRA file", "KIVRA file"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtFileFilter(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// Proves that the patterns Qt reads from the "All Files" entry match a file without a dot.
TEST(FileFilter, AllFilesMatchesNamesWithoutADot) {
    const QString entry = QtFileFilter(QStringLiteral("All Files (*.*)|*.*"));
    const QRegularExpression lastParens(QStringLiteral("\\(([^()]*)\\)$"));
    const auto match = lastParens.match(entry);
    ASSERT_TRUE(match.hasMatch()) << entry.toStdString();
    const QString pattern = match.captured(1);
    const auto re = QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive);
    EXPECT_TRUE(re.match(QStringLiteral("README")).hasMatch()) << pattern.toStdString();
    EXPECT_TRUE(re.match(QStringLiteral("game.kvr")).hasMatch()) << pattern.toStdString();
}

} // namespace
} // namespace kivra::platform
