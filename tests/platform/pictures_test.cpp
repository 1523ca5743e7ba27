// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that each picture format the program ships loads at its size, and
// that an unreadable file gives an error naming it.

#include "TempFiles.h"
#include "platform/Pictures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kivra::platform {
namespace {

void Put16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void Put32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// An icon holding one square 32-bit image per size given, in that order.
QByteArray IconWithSizes(std::initializer_list<int> sizes) {
    QList<QByteArray> images;
    for (const int size : sizes) {
        QByteArray dib;
        Put32(dib, 40);
        Put32(dib, quint32(size));
        Put32(dib, quint32(size * 2)); // the colour image and its mask
        Put16(dib, 1);
        Put16(dib, 32);
        for (int i = 0; i < 6; ++i)
            Put32(dib, 0);
        for (int i = 0; i < size * size; ++i)
            Put32(dib, 0xFFFF8000); // opaque orange: alpha, red, green, blue from the high byte
        const int maskRowBytes = ((size + 31) / 32) * 4;
        dib.append(QByteArray(maskRowBytes * size, '\0'));
        images << dib;
    }
    QByteArray ico;
    Put16(ico, 0);
    Put16(ico, 1);
    Put16(ico, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    auto size = sizes.begin();
    for (const QByteArray& dib : images) {
        ico.append(char(*size % 256));
        ico.append(char(*size % 256));
        ico.append('\0');
        ico.append('\0');
        Put16(ico, 1);
        Put16(ico, 32);
        Put32(ico, quint32(dib.size()));
        Put32(ico, offset);
        offset += quint32(dib.size());
        ++size;
    }
    for (const QByteArray& dib : images)
        ico.append(dib);
    return ico;
}

class Pictures : public testing::Test {
protected:
    QString Write(const QString& name, const QByteArray& bytes) {
        return kivra::test::WriteTempFile(dir, name, bytes);
    }
    QTemporaryDir dir;
};

// Proves that a file that cannot be read gives no picture and an error that names the file.
TEST_F(Pictures, UnreadableFileGivesAnErrorNamingIt) {
    const QString paths[] = {dir.filePath("boss2.bmp"), Write("smile.ico", QByteArray(100, 'j')),
                             Write("junk.bmp", QByteArray("BM not really a bitmap")),
                             dir.filePath("logo.svg"), Write("broken.svg", QByteArray("<svg this is not"))};
    for (const QString& path : paths) {
        const Picture picture = LoadPictureFile(path);
        EXPECT_FALSE(picture.Ok()) << path.toStdString();
        EXPECT_TRUE(picture.pixmap.isNull()) << path.toStdString();
        EXPECT_TRUE(picture.error.contains(path)) << picture.error.toStdString();
    }
}

// Proves that a BMP and a PNG load at their own size.
TEST_F(Pictures, BitmapAndPngLoadAtTheirSize) {
    QImage image(22, 13, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    for (const char* format : {"BMP", "PNG"}) {
        const QString path = dir.filePath(QStringLiteral("picture.") + QString::fromLatin1(format).toLower());
        ASSERT_TRUE(image.save(path, format));
        const Picture picture = LoadPictureFile(path);
        EXPECT_TRUE(picture.Ok()) << picture.error.toStdString();
        EXPECT_EQ(picture.pixmap.size(), QSize(22, 13)) << format;
    }
}

// Proves that of an icon's images the largest is taken, wherever it stands in the file.
TEST_F(Pictures, IconGivesItsLargestImage) {
    const Picture picture = LoadPictureFile(Write("face.ico", IconWithSizes({16, 48, 32})));
    ASSERT_TRUE(picture.Ok()) << picture.error.toStdString();
    EXPECT_EQ(picture.pixmap.size(), QSize(48, 48));
    EXPECT_EQ(picture.pixmap.toImage().pixelColor(24, 24), QColor(255, 128, 0));
}

// Proves that an SVG file becomes a picture of its own width and height.
TEST_F(Pictures, SvgLoadsAtItsSize) {
    const QString path =
        Write("logo.svg", QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='25'>"
                                     "<rect width='40' height='25' fill='#0000ff'/></svg>"));
    const Picture picture = LoadPictureFile(path);
    ASSERT_TRUE(picture.Ok()) << picture.error.toStdString();
    EXPECT_EQ(picture.pixmap.size(), QSize(40, 25));
    EXPECT_EQ(picture.pixmap.toImage().pixelColor(20, 12), QColor(0, 0, 255));
}

} // namespace
} // namespace kivra::platform

namespace kivra::platform {
namespace {

struct SharpCase {
    const char* name;
    qreal devicePixelRatio;
    QSize sharpSize; // of the @2x file written beside the picture; empty for none
    QSize drawnPixels;
    QColor colour;
};

class SharpPictures : public testing::TestWithParam<SharpCase> {};

// Proves that the sharp version is taken only above one device pixel to a
// pixel and only at twice the picture's size, and that the picture keeps its
// size in pixels either way.
TEST_P(SharpPictures, TakeTheSharpVersionOnlyWhereItFits) {
    const SharpCase c = GetParam();
    QTemporaryDir dir;
    QImage usual(10, 8, QImage::Format_RGB32);
    usual.fill(Qt::yellow);
    const QString path = dir.filePath("host.bmp");
    ASSERT_TRUE(usual.save(path, "BMP"));
    EXPECT_EQ(SharpVersionPath(path), dir.filePath("host@2x.png"));
    if (!c.sharpSize.isEmpty()) {
        QImage sharp(c.sharpSize, QImage::Format_RGB32);
        sharp.fill(Qt::blue);
        ASSERT_TRUE(sharp.save(dir.filePath("host@2x.png"), "PNG"));
    }

    const Picture picture = LoadPictureFile(path, c.devicePixelRatio);
    ASSERT_TRUE(picture.Ok()) << picture.error.toStdString();
    EXPECT_EQ(picture.pixmap.size(), c.drawnPixels);
    EXPECT_EQ(picture.pixmap.deviceIndependentSize().toSize(), QSize(10, 8));
    EXPECT_EQ(picture.pixmap.toImage().pixelColor(1, 1), c.colour);
}

INSTANTIATE_TEST_SUITE_P(Ratios, SharpPictures,
                         testing::Values(SharpCase{"Scale1", 1.0, {20, 16}, {10, 8}, Qt::yellow},
                                         SharpCase{"Scale2", 2.0, {20, 16}, {20, 16}, Qt::blue},
                                         SharpCase{"Scale1_5", 1.5, {20, 16}, {20, 16}, Qt::blue},
                                         SharpCase{"Scale2WithoutSharp", 2.0, {}, {10, 8}, Qt::yellow},
                                         SharpCase{"Scale2WrongSize", 2.0, {30, 24}, {10, 8}, Qt::yellow}),
                         [](const testing::TestParamInfo<SharpCase>& info) {
                             return std::string(info.param.name);
                         });

// Proves that a missing picture stays an error at any scale, whatever lies beside it.
TEST(SharpPictures, AMissingPictureIsAnErrorEvenWithASharpVersion) {
    QTemporaryDir dir;
    QImage sharp(20, 16, QImage::Format_RGB32);
    sharp.fill(Qt::blue);
    ASSERT_TRUE(sharp.save(dir.filePath("host@2x.png"), "PNG"));
    const Picture picture = LoadPictureFile(dir.filePath("host.bmp"), 2.0);
    EXPECT_FALSE(picture.Ok());
    EXPECT_TRUE(picture.pixmap.isNull());
}

} // namespace
} // namespace kivra::platform
