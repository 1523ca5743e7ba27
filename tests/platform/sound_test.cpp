// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that a sound plays to its end before the program goes on, without
// busy waiting; that a missing or junk file plays the default sound; and that
// without a sound device the program still waits the sound's length.

#include "TempFiles.h"
#include "platform/Sound.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace kivra::platform {
namespace {

using Clock = std::chrono::steady_clock;

// A mono 16-bit PCM WAV of a quiet 440 Hz tone.
QByteArray ToneWav(int ms, int rate = 22050) {
    const int frames = rate * ms / 1000;
    const quint32 dataBytes = quint32(frames) * 2;
    QByteArray wav;
    auto put32 = [&wav](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&wav](quint16 v) {
        wav.append(char(v & 0xFF));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    put32(36 + dataBytes);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(quint32(rate));
    put32(quint32(rate) * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(dataBytes);
    for (int i = 0; i < frames; ++i)
        put16(quint16(qint16(std::lround(2000.0 * std::sin(2.0 * 3.14159265 * 440.0 * i / rate)))));
    return wav;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class Sound : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousDriver = qgetenv("SDL_AUDIODRIVER");
        hadDriver = qEnvironmentVariableIsSet("SDL_AUDIODRIVER");
        ShutDownSound();
    }
    void TearDown() override {
        ShutDownSound();
        if (hadDriver)
            qputenv("SDL_AUDIODRIVER", previousDriver);
        else
            qunsetenv("SDL_AUDIODRIVER");
    }

    QString Write(const QString& name, const QByteArray& bytes) {
        return kivra::test::WriteTempFile(dir, name, bytes);
    }

    static long long MsSince(Clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    }

    QTemporaryDir dir;
    QByteArray previousDriver;
    bool hadDriver = false;
};

// Proves that the length of a WAV file is read from its data, and that a
// missing or junk file is measured as the program's own 0.2 s sound.
TEST_F(Sound, LengthOfFileOrDefault) {
    EXPECT_EQ(SoundLengthMs(Write("tone.wav", ToneWav(300))), 300);
    EXPECT_EQ(SoundLengthMs(Write("tone48.wav", ToneWav(250, 48000))), 250);
    EXPECT_EQ(SoundLengthMs(dir.filePath("missing.wav")), 200);
    EXPECT_EQ(SoundLengthMs(Write("junk.wav", QByteArray("this is no sound at all"))), 200);
    EXPECT_EQ(SoundLengthMs(Write("empty.wav", QByteArray())), 200);
}

// Proves that playing through a device returns no earlier than the sound's end and soon after it.
TEST_F(Sound, PlaysToTheEndThenReturns) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    const QString path = Write("tone.wav", ToneWav(300));
    const auto start = Clock::now();
    const SoundResult result = PlaySoundFile(path);
    const long long elapsed = MsSince(start);
    EXPECT_TRUE(result.heard);
    EXPECT_FALSE(result.usedDefault);
    EXPECT_EQ(result.lengthMs, 300);
    EXPECT_GE(elapsed, 300);
    EXPECT_LT(elapsed, 300 + 1500);
}

// Proves that starting the sound leaves SIGINT and SIGTERM alone, so the
// desktop can still stop the program after its first sound.
TEST_F(Sound, LeavesTheStopSignalsToTheSystem) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    PlaySoundFile(Write("tone.wav", ToneWav(20)));
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

// Proves that a missing or unreadable file plays the default sound for its whole length.
TEST_F(Sound, MissingOrJunkFilePlaysTheDefaultSound) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    for (const QString& path : {dir.filePath("missing.wav"), Write("junk.wav", QByteArray(64, 'x'))}) {
        const auto start = Clock::now();
        const SoundResult result = PlaySoundFile(path);
        const long long elapsed = MsSince(start);
        EXPECT_TRUE(result.heard) << path.toStdString();
        EXPECT_TRUE(result.usedDefault) << path.toStdString();
        EXPECT_EQ(result.lengthMs, 200);
        EXPECT_GE(elapsed, 200) << path.toStdString();
        EXPECT_LT(elapsed, 200 + 1500) << path.toStdString();
    }
}

// Proves that waiting for the sound sleeps: the process uses well under half the wall time in CPU.
TEST_F(Sound, WaitsWithoutBusyLooping) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    const QString path = Write("tone.wav", ToneWav(600));
    PlaySoundFile(dir.filePath("missing.wav")); // the first sound pays for SDL's start-up
    const double cpuBefore = CpuSeconds();
    const auto start = Clock::now();
    ASSERT_TRUE(PlaySoundFile(path).heard);
    const double wall = double(MsSince(start)) / 1000.0;
    const double cpu = CpuSeconds() - cpuBefore;
    EXPECT_LT(cpu, wall / 2) << "cpu " << cpu << " s of wall " << wall << " s";
}

// Proves that without an audio device the call still waits the sound's length,
// and complains on one line once, not on every sound.
TEST_F(Sound, WithoutADeviceWaitsTheLengthAndComplainsOnce) {
    qputenv("SDL_AUDIODRIVER", "kivra-no-such-driver");
    const QString path = Write("tone.wav", ToneWav(250));
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
        const auto start = Clock::now();
        const SoundResult result = PlaySoundFile(path);
        const long long elapsed = MsSince(start);
        EXPECT_FALSE(result.heard);
        EXPECT_EQ(result.lengthMs, 250);
        EXPECT_GE(elapsed, 250);
        EXPECT_LT(elapsed, 250 + 1500);
    }
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(complaints.begin(), complaints.end(), '\n'), 1) << complaints;
}

} // namespace
} // namespace kivra::platform
