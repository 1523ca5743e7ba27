// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that every sound and picture the program uses is where the program
// looks for it, loads with the players it will be given, and has the format
// and size that the windows' layouts are measured for.

#include "assets/LayoutPictures.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace kivra {
namespace {

QString DataFile(const char* name) {
    return QStringLiteral(KIVRA_TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    return file.readAll();
}

unsigned Little16(const QByteArray& bytes, int at) {
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

std::uint32_t Little32(const QByteArray& bytes, int at) {
    return Little16(bytes, at) | Little16(bytes, at + 2) << 16;
}

struct PictureCase {
    QString path;
    QByteArray format;
    std::vector<QSize> sizes; // one per image in the file, in order
    unsigned bitsPerPixel;
};

// The colour depth as the file states it: Qt widens every picture it reads,
// so only the header shows whether a 16-colour picture was kept at 16 colours.
std::vector<unsigned> StatedBitsPerPixel(const QByteArray& bytes, const QByteArray& format) {
    if (format == "bmp") {
        return {Little16(bytes, 28)};
    }
    std::vector<unsigned> bits;
    const unsigned count = Little16(bytes, 4);
    for (unsigned i = 0; i < count; ++i) {
        const int entry = 6 + 16 * static_cast<int>(i);
        const int image = static_cast<int>(Little32(bytes, entry + 12));
        EXPECT_EQ(Little16(bytes, entry + 6), Little16(bytes, image + 14)) << "directory and image disagree";
        bits.push_back(Little16(bytes, image + 14));
    }
    return bits;
}

void ExpectPicture(const PictureCase& c) {
    SCOPED_TRACE(c.path.toStdString());
    QImageReader reader(c.path);
    EXPECT_EQ(reader.format(), c.format);
    ASSERT_EQ(reader.imageCount(), static_cast<int>(c.sizes.size()));
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
        if (i > 0) {
            ASSERT_TRUE(reader.jumpToImage(static_cast<int>(i)));
        }
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), c.sizes[i]) << "image " << i;
    }
    for (unsigned bits : StatedBitsPerPixel(ReadAll(c.path), c.format)) {
        EXPECT_EQ(bits, c.bitsPerPixel);
    }
}

// The files read at run time load from the build's data folder with the sizes
// the host and face controls are laid out for, at sixteen colours.
TEST(RunTimePictures, LoadFromTheDataFolderWithTheirSizesAndDepth) {
    const std::vector<PictureCase> cases = {
        {DataFile("boss2.bmp"), "bmp", {{220, 262}}, 4},
        {DataFile("smile.ico"), "ico", {{32, 32}, {16, 16}}, 4},
        {DataFile("sad.ico"), "ico", {{32, 32}}, 4},
    };
    for (const PictureCase& c : cases) {
        ExpectPicture(c);
    }
}

// The sharp versions for scale factor 2 are drawn from the same drawings at
// exactly twice the size of the pictures they stand in for, so that they
// fill the same place.
TEST(SharpPictures, AreTwiceTheSizeOfTheUsualOnes) {
    struct Pair {
        QString usual;
        QString sharp;
    };
    const std::vector<Pair> pairs = {
        {DataFile("boss2.bmp"), DataFile("boss2@2x.png")},
        {DataFile("smile.ico"), DataFile("smile@2x.png")},
        {DataFile("sad.ico"), DataFile("sad@2x.png")},
        {kSubmitPicture, ":/kivra/cmdg@2x.bmp"},
        {kSubmitPressedPicture, ":/kivra/cmdg_pressed@2x.bmp"},
        {kLevelLogoPicture, ":/kivra/logo@2x.png"},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.sharp.toStdString());
        const QImage usual(pair.usual);
        const QImage sharp(pair.sharp);
        ASSERT_FALSE(sharp.isNull());
        EXPECT_EQ(sharp.size(), usual.size() * 2);
        // the same picture: shrunk back it is close to the usual one
        const QImage shrunk = sharp.scaled(usual.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
        const QImage reference = usual.convertToFormat(QImage::Format_ARGB32);
        long long difference = 0;
        for (int y = 0; y < usual.height(); ++y)
            for (int x = 0; x < usual.width(); ++x)
                difference += std::abs(qGray(shrunk.pixel(x, y)) - qGray(reference.pixel(x, y)));
        EXPECT_LT(difference / (usual.width() * usual.height()), 24);
    }
}

// The faces are round: their corners show the window through the icon's mask,
// while their middles are opaque.
TEST(RunTimePictures, FacesAreSeeThroughAroundTheFace) {
    for (const char* name : {"smile.ico", "sad.ico"}) {
        SCOPED_TRACE(name);
        const QImage face(DataFile(name));
        ASSERT_FALSE(face.isNull());
        EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(face.pixel(31, 31)), 0);
        EXPECT_EQ(qAlpha(face.pixel(16, 16)), 255);
    }
}

// The compiled-in layout pictures are found under their names, with the sizes
// and depths of the controls that show them.
TEST(LayoutPictures, LoadFromTheResourcesWithTheirSizesAndDepth) {
    const std::vector<PictureCase> cases = {
        {kWindowIconPicture, "ico", {{72, 72}}, 24},
        {kSubmitPicture, "bmp", {{230, 93}}, 24},
        {kSubmitPressedPicture, "bmp", {{230, 93}}, 24},
        {kLevelLogoPicture, "bmp", {{80, 65}}, 24},
    };
    for (const PictureCase& c : cases) {
        ExpectPicture(c);
    }
}

// The logo is an uncompressed 24-bit bitmap, which fixes its length to the byte.
TEST(LayoutPictures, LogoIsUncompressedAtItsExactLength) {
    const QByteArray logo = ReadAll(kLevelLogoPicture);
    EXPECT_EQ(logo.size(), 15654);
    EXPECT_EQ(Little32(logo, 30), 0u) << "compression";
}

// Pressed, the submit button's light and dark edges change places.
TEST(LayoutPictures, SubmitButtonLooksPressedInWhenHeld) {
    const QImage normal(kSubmitPicture);
    const QImage pressed(kSubmitPressedPicture);
    ASSERT_FALSE(normal.isNull());
    ASSERT_FALSE(pressed.isNull());
    EXPECT_GT(qGray(normal.pixel(1, 40)), qGray(pressed.pixel(1, 40))) << "left edge";
    EXPECT_GT(qGray(normal.pixel(100, 1)), qGray(pressed.pixel(100, 1))) << "top edge";
    EXPECT_LT(qGray(normal.pixel(228, 40)), qGray(pressed.pixel(228, 40))) << "right edge";
    EXPECT_LT(qGray(normal.pixel(100, 91)), qGray(pressed.pixel(100, 91))) << "bottom edge";
}

// Stretched to its control, the balloon is white behind the whole of the
// feedback text, which has a white background of its own, and lets the window
// show at its upper corners.
TEST(LayoutPictures, BalloonStretchedToItsControlCoversTheText) {
    QSvgRenderer balloon(QString::fromLatin1(kBalloonPicture));
    ASSERT_TRUE(balloon.isValid());
    EXPECT_EQ(balloon.viewBox(), QRect(0, 0, 1128, 1100));

    // the control and the text, in pixels: 2775 x 3615 twips, and the text at
    // 2280, 3720 (1815 x 1695) against the balloon's 1800, 3360
    QImage drawn(185, 241, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    balloon.render(&painter, QRectF(0, 0, 185, 241));
    painter.end();
    const QRect text(32, 24, 121, 113);
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x) {
            ASSERT_EQ(drawn.pixel(x, y), qRgba(255, 255, 255, 255)) << "at " << x << ", " << y;
        }
    }
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(184, 0)), 0);
}

struct SoundCase {
    const char* name;
    double shortest; // seconds
    double longest;
};

// Each sound is 16-bit PCM that SDL loads, neither cut short nor so long that
// the game, which waits for every sound to end, stalls; it is audible and
// fades out rather than ending in a click.
TEST(Sounds, LoadAsShortAudible16BitPcm) {
    const std::vector<SoundCase> cases = {
        {"begin.wav", 1.5, 2.5}, {"right.wav", 0.5, 1.5}, {"wrong.wav", 0.3, 0.7},
        {"lose.wav", 0.8, 2.0},  {"score.wav", 1.5, 2.5},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = ReadAll(DataFile(c.name));
        ASSERT_GE(bytes.size(), 44);
        EXPECT_EQ(bytes.left(4), "RIFF");
        EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(Little16(bytes, 20), 1u) << "PCM";
        EXPECT_EQ(Little16(bytes, 34), 16u) << "bits per sample";

        SDL_AudioSpec audio;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(DataFile(c.name).toLocal8Bit().constData(), &audio, &buffer, &length), nullptr)
            << SDL_GetError();
        EXPECT_EQ(audio.format, AUDIO_S16LSB);
        EXPECT_EQ(audio.channels, 1);
        EXPECT_TRUE(audio.freq == 22050 || audio.freq == 44100) << audio.freq;

        const auto* samples = reinterpret_cast<const Sint16*>(buffer);
        const std::size_t count = length / 2;
        const double seconds = static_cast<double>(count) / audio.freq;
        EXPECT_GE(seconds, c.shortest);
        EXPECT_LE(seconds, c.longest);
        int peak = 0;
        for (std::size_t i = 0; i < count; ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        EXPECT_GT(peak, 32767 / 4);
        const std::size_t tail = static_cast<std::size_t>(audio.freq / 100);
        for (std::size_t i = count - tail; i < count; ++i) {
            ASSERT_LT(std::abs(static_cast<int>(samples[i])), 32767 / 100) << "sample " << i;
        }
        SDL_FreeWAV(buffer);
    }
}

// Every outcome has a sound of its own: no file is a copy of another.
TEST(Sounds, AreAllDifferent) {
    const std::vector<const char*> names = {"begin.wav", "right.wav", "wrong.wav", "lose.wav", "score.wav"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_NE(ReadAll(DataFile(names[i])), ReadAll(DataFile(names[j])))
                << names[i] << " " << names[j];
        }
    }
}

} // namespace
} // namespace kivra

int main(int argc, char** argv) {
    // the tests need no screen, and must run where there is none
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
