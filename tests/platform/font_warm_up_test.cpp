// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FontWarmUp.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLocale>

#include <gtest/gtest.h>

#include <chrono>

namespace kivra::platform {
namespace {

using std::chrono::milliseconds;

// The warm-up must end by itself: a timer left running would wake the
// program for nothing all through the game.
TEST(FontWarmUpTest, LooksUpEveryFontAndThenStops) {
    const FontWarmUp warmUp({QFont(QStringLiteral("DejaVu Sans")), QFont(QStringLiteral("Liberation Serif"))},
                            milliseconds(0), milliseconds(0));
    EXPECT_FALSE(warmUp.Done());
    const QDeadlineTimer deadline(10000);
    while (!warmUp.Done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(warmUp.Done());
    // Nothing is left to wake the event loop: with the warm-up done, waiting
    // for events returns at once only if one came.
    EXPECT_FALSE(QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents));
}

struct SampleCase {
    const char* language;
    QChar::Script script; // of the language's own letters
};

class WarmUpSampleTest : public testing::TestWithParam<SampleCase> {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Qt looks a font's faces up per script, so the sample must hold letters of
// the script each language's texts are written in, not its name in English.
TEST_P(WarmUpSampleTest, HoldsLettersOfTheLanguagesScript) {
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().language)));
    const QString sample = WarmUpSample();
    bool found = false;
    for (const QChar c : sample)
        found = found || c.script() == GetParam().script;
    EXPECT_TRUE(found) << sample.toStdString();
    EXPECT_TRUE(sample.contains(QStringLiteral("0123456789"))) << sample.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WarmUpSampleTest,
    testing::Values(SampleCase{"de", QChar::Script_Latin}, SampleCase{"ru", QChar::Script_Cyrillic},
                    SampleCase{"el", QChar::Script_Greek}, SampleCase{"ja", QChar::Script_Han},
                    SampleCase{"zh_CN", QChar::Script_Han}, SampleCase{"ko", QChar::Script_Hangul},
                    SampleCase{"he", QChar::Script_Hebrew}, SampleCase{"ar", QChar::Script_Arabic}),
    [](const testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.language); });

} // namespace
} // namespace kivra::platform
