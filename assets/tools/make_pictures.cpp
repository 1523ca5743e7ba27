// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders KIVRA's pictures from their SVG drawings into the exact files the
// program reads: 16-colour BMP and ICO files, 24-bit BMP and ICO files and the
// desktop icon PNGs. Qt writes neither 4-bit BMPs nor icons with a
// transparency mask, so those writers are our own.
//
// Usage: kivra_make_pictures SOURCE_FOLDER ASSETS_FOLDER

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <vector>

namespace kivra {
namespace {

// The main window's background: semi-transparent edges of the faces are
// blended with it, since that is what they are shown on.
const QColor windowBackground(0x1E, 0x25, 0x80);

// The position of a colour in the list is the index stored for a pixel, so the order must not
// change once a picture has been reduced with it.
struct Palette16 {
    std::vector<QRgb> colours; // always 16 entries
    // Linear search by weighted squared distance. The comparison is strict, so of two equally near
    // entries the lower index wins. From black, pure red lies at 3 * 255 * 255 = 195075, green at
    // 260100 and blue at 130050.
    int Nearest(QRgb c) const {
        int best = 0;
        long bestDistance = std::numeric_limits<long>::max();
        for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
            const long dr = qRed(c) - qRed(colours[i]);
            const long dg = qGreen(c) - qGreen(colours[i]);
            const long db = qBlue(c) - qBlue(colours[i]);
            // weights follow the eye's greater sensitivity to green than to blue
            const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        return best;
    }
};

// A picture reduced to palette indices, with a mask where it is see-through.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    // One index from 0 to 15 per byte, the pixel (x, y) at y * width + x. Pixels4 packs them two
    // to a byte later.
    std::vector<std::uint8_t> indices; // top row first
    std::vector<bool> transparent;     // top row first
};

// The drawing is stretched to fill width by height whatever its own proportions, so the caller has
// to pass a size of the right shape. A drawing that cannot be read ends the program with status 1.
QImage Render(const QString& svgPath, int width, int height) {
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(svgPath));
        std::exit(1);
    }
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. They must be cleared before painting, because
    // FlattenOnWindow reads the alpha of the places the drawing leaves untouched.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return image;
}

// Edges that are more than half covered are kept and blended with the window
// behind them; the rest become transparent through the icon's mask.
QImage FlattenOnWindow(const QImage& image, std::vector<bool>* transparent) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(windowBackground);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    // Ends painting on the picture before it is handed back to the caller.
    painter.end();
    // Whatever the caller's vector held is replaced by one entry per pixel, in rows from the top.
    transparent->assign(static_cast<std::size_t>(image.width() * image.height()), false);
    // The alpha has to come from the original, since the flattened copy is opaque throughout. An
    // alpha of 127 makes a pixel see-through and 128 keeps it. The flattened copy holds a blended
    // colour in both cases, so only the mask tells them apart.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            (*transparent)[static_cast<std::size_t>(y * image.width() + x)] = qAlpha(image.pixel(x, y)) < 128;
        }
    }
    return flat;
}

// A k-means palette, seeded with the most common colour and then the colours
// that are both common and far from the chosen ones, so small but vivid
// details (pupils, a red letter) keep a colour of their own.
Palette16 ChoosePalette(const std::vector<QImage>& images, const std::vector<std::vector<bool>>& masks) {
    // Counts are pooled over the given pictures, so the sizes of one icon share a palette. The map
    // keeps its colours sorted, which makes the order of the steps below, and so the result of
    // ties, the same from run to run.
    std::map<QRgb, long> counts;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QImage& image = images[i];
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // See-through pixels are left out, or the window colour behind them would use up a
                // palette entry.
                if (!masks[i][static_cast<std::size_t>(y * image.width() + x)]) {
                    ++counts[image.pixel(x, y) | 0xFF000000u];
                }
            }
        }
    }
    std::vector<std::pair<QRgb, long>> colours(counts.begin(), counts.end());
    // The same weights as in Palette16::Nearest, so that the palette is fitted by the measure the
    // pixels are later matched with.
    auto distance = [](QRgb a, QRgb b) {
        const double dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
        return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    };

    std::vector<QRgb> centres;
    auto mostCommon = std::max_element(colours.begin(), colours.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    centres.push_back(mostCommon->first);
    // With 16 colours or fewer, this goes on until each of them is a centre of its own, and the
    // picture loses nothing in the reduction.
    while (centres.size() < 16 && centres.size() < colours.size()) {
        double bestScore = -1;
        QRgb best = 0;
        for (const auto& [colour, count] : colours) {
            // Distance to the closest centre chosen so far. It is 0 for a colour that is already a
            // centre, so that colour scores 0 and is not chosen twice.
            double nearest = std::numeric_limits<double>::max();
            for (QRgb c : centres) {
                nearest = std::min(nearest, distance(colour, c));
            }
            // Ten pixels at distance 60000 score 600000 and go before a thousand pixels at
            // distance 500, which score 500000. This is how a small detail wins over yet another
            // shade of a large area.
            const double score = static_cast<double>(count) * nearest;
            if (score > bestScore) {
                bestScore = score;
                best = colour;
            }
        }
        if (bestScore <= 0) {
            break;
        }
        centres.push_back(best);
    }

    // Each round assigns the colours to their nearest centre and then moves each centre to the
    // mean of its colours, weighted by pixel count. The number of rounds is fixed; there is no
    // test for having settled.
    for (int round = 0; round < 25; ++round) {
        // Sums of red, green, blue and pixels for each centre, starting from zero in each round.
        std::vector<double> r(centres.size()), g(centres.size()), b(centres.size()), n(centres.size());
        for (const auto& [colour, count] : colours) {
            std::size_t best = 0;
            for (std::size_t k = 1; k < centres.size(); ++k) {
                if (distance(colour, centres[k]) < distance(colour, centres[best])) {
                    best = k;
                }
            }
            r[best] += static_cast<double>(qRed(colour) * count);
            g[best] += static_cast<double>(qGreen(colour) * count);
            b[best] += static_cast<double>(qBlue(colour) * count);
            n[best] += static_cast<double>(count);
        }
        for (std::size_t k = 0; k < centres.size(); ++k) {
            // A centre that attracted no colour stays where it is, which also avoids dividing by
            // zero.
            if (n[k] > 0) {
                // Adding 0.5 before the cut to int rounds to the nearest value: a mean of 127.6
                // becomes 128, not 127.
                centres[k] = qRgb(static_cast<int>(r[k] / n[k] + 0.5), static_cast<int>(g[k] / n[k] + 0.5),
                                  static_cast<int>(b[k] / n[k] + 0.5));
            }
        }
    }
    // darkest first, so that index 0, which a masked pixel holds, is black
    std::sort(centres.begin(), centres.end(),
              [](QRgb a, QRgb b) { return qGray(a) < qGray(b) || (qGray(a) == qGray(b) && a < b); });
    Palette16 palette;
    palette.colours = centres;
    // The headers announce 16 colours and PutPalette writes what the list holds, so a shorter list
    // is filled up: 12 centres get four black entries. Filling up after the sort keeps the added
    // entries behind the real ones.
    palette.colours.resize(16, qRgb(0, 0, 0));
    return palette;
}

// The mask must have one entry per pixel of the flattened picture. See-through pixels get index 0
// without a search, and the mask is copied along for AndMask.
IndexedPicture Reduce(const QImage& flat, const std::vector<bool>& mask, const Palette16& palette) {
    IndexedPicture picture;
    picture.width = flat.width();
    picture.height = flat.height();
    picture.transparent = mask;
    for (int y = 0; y < flat.height(); ++y) {
        for (int x = 0; x < flat.width(); ++x) {
            const bool clear = mask[static_cast<std::size_t>(y * flat.width() + x)];
            // Appending in this loop order is what puts pixel (x, y) at y * width + x.
            picture.indices.push_back(clear ? 0
                                            : static_cast<std::uint8_t>(palette.Nearest(flat.pixel(x, y))));
        }
    }
    return picture;
}

// Low byte first, as BMP and ICO want it: 0x1234 is written as 34 12. Bits above the sixteenth are
// dropped.
void Put16(QByteArray& out, unsigned value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

// Low half first, so all four bytes come out in rising order: 3780, or 0xEC4, is written as C4 0E
// 00 00.
void Put32(QByteArray& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Rounds a row up to whole 32-bit units. 220 pixels of 4 bits are 880 bits, 27.5 units, so 28
// units or 112 bytes; 16 pixels of a 1-bit mask still take 4 bytes.
int RowBytes(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// BITMAPINFOHEADER; an icon's image states twice its height, for the mask.
void putInfoHeader(QByteArray& out, int width, int height, int bitsPerPixel, std::uint32_t imageBytes,
                   bool inIcon) {
    // The header's own length. The fields that follow have fixed places, so their order and widths
    // must stay as they are.
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    // A positive height means that the bottom row comes first, which is how Pixels4, Pixels24 and
    // AndMask write.
    Put32(out, static_cast<std::uint32_t>(inIcon ? 2 * height : height));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bitsPerPixel));
    Put32(out, 0); // no compression
    Put32(out, imageBytes);
    // The field counts pixels per metre: 96 / 0.0254 is about 3780.
    Put32(out, inIcon ? 0 : 3780); // 96 dots per inch
    Put32(out, inIcon ? 0 : 3780);
    // The number of palette entries that follow the header; 24-bit pixels hold their colours
    // themselves and have none.
    Put32(out, bitsPerPixel == 4 ? 16 : 0);
    Put32(out, 0);
}

// Each entry is blue, green, red and a zero byte, so 16 entries make 64 bytes.
void PutPalette(QByteArray& out, const Palette16& palette) {
    for (QRgb c : palette.colours) {
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
}

// Rows bottom first, each padded to four bytes, as both BMP and ICO keep them.
QByteArray Pixels4(const IndexedPicture& picture) {
    QByteArray out;
    const int stride = RowBytes(picture.width, 4);
    for (int y = picture.height - 1; y >= 0; --y) {
        // Starts as zeros because the indices are combined into it with OR, and because the
        // padding at the row's end stays as it is here.
        QByteArray row(stride, '\0');
        for (int x = 0; x < picture.width; ++x) {
            const int index = picture.indices[static_cast<std::size_t>(y * picture.width + x)];
            // The left pixel of a pair goes into the high half of the byte: indices 3 and 10 give
            // 0x3A.
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.append(row);
    }
    return out;
}

// Three bytes per pixel in the order blue, green, red. A row of 230 pixels has 690 bytes of colour
// and is padded to 692.
QByteArray Pixels24(const QImage& flat) {
    QByteArray out;
    const int stride = RowBytes(flat.width(), 24);
    for (int y = flat.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < flat.width(); ++x) {
            const QRgb c = flat.pixel(x, y);
            row[3 * x] = static_cast<char>(qBlue(c));
            row[3 * x + 1] = static_cast<char>(qGreen(c));
            row[3 * x + 2] = static_cast<char>(qRed(c));
        }
        out.append(row);
    }
    return out;
}

// One bit per pixel, set where the icon is see-through, in the same bottom-first row order as the
// pixels it belongs to.
QByteArray AndMask(const std::vector<bool>& transparent, int width, int height) {
    QByteArray out;
    const int stride = RowBytes(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            if (transparent[static_cast<std::size_t>(y * width + x)]) {
                // The leftmost pixel of eight is the highest bit: x = 10 sets 0x20 in byte 1.
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

// An existing file is replaced. A failure to open it or a short write ends the whole program with
// status 1, and files written before that stay.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

QByteArray bmpFile(int width, int height, int bitsPerPixel, const QByteArray& palette,
                   const QByteArray& pixels) {
    QByteArray out("BM");
    // Where the pixels begin: after the 14-byte file header, the 40-byte info header and the
    // palette. That is 54 without a palette and 118 with one of 16 colours.
    const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(palette.size());
    Put32(out, offset + static_cast<std::uint32_t>(pixels.size()));
    // Two reserved 16-bit fields, written as one.
    Put32(out, 0);
    Put32(out, offset);
    putInfoHeader(out, width, height, bitsPerPixel, static_cast<std::uint32_t>(pixels.size()), false);
    out.append(palette);
    out.append(pixels);
    return out;
}

struct IconImage {
    // Width and height in one, since IcoFile writes it for both: icon pictures must be square.
    int size = 0;
    int bitsPerPixel = 0;
    QByteArray body; // info header, palette, pixels and mask
};

// The body must be in the order header, palette, pixels, mask. At 32 by 32 the pixels take 512
// bytes and the mask 128, so the header states 640 and the body has 40 + 64 + 640 = 744 bytes.
IconImage IconImage4(const IndexedPicture& picture, const Palette16& palette) {
    const QByteArray pixels = Pixels4(picture);
    const QByteArray mask = AndMask(picture.transparent, picture.width, picture.height);
    IconImage image{picture.width, 4, {}};
    putInfoHeader(image.body, picture.width, picture.height, 4,
                  static_cast<std::uint32_t>(pixels.size() + mask.size()), true);
    PutPalette(image.body, palette);
    image.body.append(pixels);
    image.body.append(mask);
    return image;
}

// As IconImage4, but without a palette: the pixels follow the header directly.
IconImage IconImage24(const QImage& flat, const std::vector<bool>& transparent) {
    const QByteArray pixels = Pixels24(flat);
    const QByteArray mask = AndMask(transparent, flat.width(), flat.height());
    IconImage image{flat.width(), 24, {}};
    putInfoHeader(image.body, flat.width(), flat.height(), 24,
                  static_cast<std::uint32_t>(pixels.size() + mask.size()), true);
    image.body.append(pixels);
    image.body.append(mask);
    return image;
}

QByteArray IcoFile(const std::vector<IconImage>& images) {
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1); // an icon, not a cursor
    Put16(out, static_cast<unsigned>(images.size()));
    // The directory, 6 bytes and 16 more per image, comes before the bodies. With two images the
    // first body starts at 38, and if it is 744 bytes long the second starts at 782.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const IconImage& image : images) {
        // The directory has a single byte each for width and height.
        out.append(static_cast<char>(image.size));
        out.append(static_cast<char>(image.size));
        out.append(static_cast<char>(image.bitsPerPixel == 4 ? 16 : 0));
        out.append('\0');
        Put16(out, 1);
        Put16(out, static_cast<unsigned>(image.bitsPerPixel));
        Put32(out, static_cast<std::uint32_t>(image.body.size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(image.body.size());
    }
    // The bodies must follow in the order of the directory entries, as the offsets above were
    // added up in that order.
    for (const IconImage& image : images) {
        out.append(image.body);
    }
    return out;
}

// A drawing may have a version of its own for one size, named like
// smile_16.svg, where the large one's details would only blur.
void MakeIcon16(const QDir& src, const QString& name, const std::vector<int>& sizes, const QString& out) {
    // Both lists run parallel to the sizes: entry i of each belongs to sizes[i].
    std::vector<QImage> flats;
    std::vector<std::vector<bool>> masks;
    for (int size : sizes) {
        const QString small = src.filePath(QStringLiteral("%1_%2.svg").arg(name).arg(size));
        const QString svg = QFile::exists(small) ? small : src.filePath(name + QStringLiteral(".svg"));
        std::vector<bool> mask;
        flats.push_back(FlattenOnWindow(Render(svg, size, size), &mask));
        masks.push_back(mask);
    }
    // One palette for all sizes, so it can only be chosen once they have all been rendered.
    const Palette16 palette = ChoosePalette(flats, masks);
    std::vector<IconImage> images;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        images.push_back(IconImage4(Reduce(flats[i], masks[i], palette), palette));
    }
    WriteFile(out, IcoFile(images));
}

void MakeBmp16(const QString& svg, int width, int height, const QString& out) {
    std::vector<bool> mask;
    const QImage flat = FlattenOnWindow(Render(svg, width, height), &mask);
    // This has to happen before the palette is chosen and the pixels are reduced. Otherwise the
    // window colour would not be counted, and the pixels around the drawing would get index 0
    // instead of their own colour.
    std::fill(mask.begin(), mask.end(), false); // a BMP has no see-through parts
    const Palette16 palette = ChoosePalette({flat}, {mask});
    // Built apart from the file, because bmpFile needs its length to work out where the pixels
    // begin.
    QByteArray paletteBytes;
    PutPalette(paletteBytes, palette);
    WriteFile(out, bmpFile(width, height, 4, paletteBytes, Pixels4(Reduce(flat, mask, palette))));
}

// The mask is not used: places the drawing leaves open simply show the window's background colour.
void MakeBmp24(const QImage& image, const QString& out) {
    std::vector<bool> mask;
    const QImage flat = FlattenOnWindow(image, &mask);
    WriteFile(out, bmpFile(flat.width(), flat.height(), 24, {}, Pixels24(flat)));
}

// The submit button's raised and pressed looks differ only in their bevel and
// in the face moving one pixel towards the pressed corner.
QImage ButtonFace(const QString& svg, bool pressed, int scale = 1) {
    // All measures grow with the scale, so at 2 the button is 460 by 186 with a bevel of 6 and
    // keeps its proportions.
    const int width = 230 * scale, height = 93 * scale, edge = 3 * scale;
    const QImage face = Render(svg, width, height);
    QImage button(width, height, QImage::Format_ARGB32);
    button.fill(QColor(0x80, 0x80, 0x00));
    QPainter painter(&button);
    // The bevel and frame are painted after the face, so they cover the strip that its move leaves
    // free at the top and left.
    painter.drawImage(pressed ? scale : 0, pressed ? scale : 0, face);
    const QColor light(0xD8, 0xD8, 0x70), dark(0x38, 0x38, 0x00);
    const QColor topLeft = pressed ? dark : light;
    const QColor bottomRight = pressed ? light : dark;
    // Draws the bevel as nested rings, each one pixel further in. The bottom and right lines start
    // one pixel later than the others, which leaves the two shared corners in the top-left colour
    // and makes the join run diagonally.
    for (int i = 0; i < edge; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(i, i, width - 1 - i, i);
        painter.drawLine(i, i, i, height - 1 - i);
        painter.setPen(bottomRight);
        painter.drawLine(i + 1, height - 1 - i, width - 1 - i, height - 1 - i);
        painter.drawLine(width - 1 - i, i + 1, width - 1 - i, height - 1 - i);
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // The frame is drawn over the outermost rings, so at scale 1 two of the three bevel pixels
    // stay visible. drawRect covers one pixel more than the width it is given, hence the 1 taken
    // off: 229 reaches from column 0 to column 229.
    for (int i = 0; i < scale; ++i) {
        painter.drawRect(i, i, width - 1 - 2 * i, height - 1 - 2 * i);
    }
    return button;
}

// The sharp versions for screens of twice the usual pixel density, drawn from
// the same drawings at twice the size. The run-time pictures keep their
// sixteen colours, so that both versions look alike; PNG keeps them small.
void SavePng(const QImage& image, const QString& out) {
    if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        std::exit(1);
    }
}

// Turns indices back into colours, the reverse of Reduce, with the mask becoming full
// transparency. The result has no partly transparent pixels.
QImage ToImage(const IndexedPicture& picture, const Palette16& palette) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * picture.width + x);
            image.setPixel(
                x, y, picture.transparent[at] ? qRgba(0, 0, 0, 0) : palette.colours[picture.indices[at]]);
        }
    }
    return image;
}

void MakePng16(const QString& svg, int width, int height, bool seeThrough, const QString& out) {
    std::vector<bool> mask;
    const QImage flat = FlattenOnWindow(Render(svg, width, height), &mask);
    // Settled before the palette is chosen, for the same reason as in MakeBmp16. The palette comes
    // from this larger rendering alone and is not shared with the usual-sized file.
    if (!seeThrough) {
        std::fill(mask.begin(), mask.end(), false);
    }
    const Palette16 palette = ChoosePalette({flat}, {mask});
    SavePng(ToImage(Reduce(flat, mask, palette), palette), out);
}

void MakePng24(const QImage& image, const QString& out) {
    std::vector<bool> mask;
    // The flattened picture is opaque, so the conversion to a format without alpha loses nothing.
    SavePng(FlattenOnWindow(image, &mask).convertToFormat(QImage::Format_RGB888), out);
}

} // namespace
} // namespace kivra

int main(int argc, char** argv) {
    using namespace kivra;
    // Drawing text with Qt needs the application object, so it is made before the first rendering.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kivra_make_pictures SOURCE_FOLDER ASSETS_FOLDER\n");
        return 2;
    }
    const QDir src(QString::fromLocal8Bit(argv[1]));
    const QDir assets(QString::fromLocal8Bit(argv[2]));
    // The folders must be there before the first file is written, since opening a file does not
    // create them. Folders that already exist are no error.
    for (const char* sub : {"data", "layout", "icons"}) {
        assets.mkpath(QString::fromLatin1(sub));
    }

    MakeBmp16(src.filePath("boss2.svg"), 220, 262, assets.filePath("data/boss2.bmp"));
    // The sizes are stored in the icon in this order.
    MakeIcon16(src, QStringLiteral("smile"), {32, 16}, assets.filePath("data/smile.ico"));
    MakeIcon16(src, QStringLiteral("sad"), {32}, assets.filePath("data/sad.ico"));

    std::vector<bool> mask;
    const QImage icon = FlattenOnWindow(Render(src.filePath("kivra.svg"), 72, 72), &mask);
    // Unlike the 24-bit BMPs, the icon keeps its mask, so the window colour shows only in the
    // blended edges.
    WriteFile(assets.filePath("layout/kivra.ico"), IcoFile({IconImage24(icon, mask)}));
    MakeBmp24(ButtonFace(src.filePath("cmdg.svg"), false), assets.filePath("layout/cmdg.bmp"));
    MakeBmp24(ButtonFace(src.filePath("cmdg.svg"), true), assets.filePath("layout/cmdg_pressed.bmp"));
    MakeBmp24(Render(src.filePath("logo.svg"), 80, 65), assets.filePath("layout/logo.bmp"));

    // Each size is twice that of the usual picture: 440 by 524 for 220 by 262.
    MakePng16(src.filePath("boss2.svg"), 440, 524, false, assets.filePath("data/boss2@2x.png"));
    MakePng16(src.filePath("smile.svg"), 64, 64, true, assets.filePath("data/smile@2x.png"));
    MakePng16(src.filePath("sad.svg"), 64, 64, true, assets.filePath("data/sad@2x.png"));
    // Qt's style sheets, which draw the submit button, look for the sharp
    // picture under the name of the usual one with "@2x" added.
    MakeBmp24(ButtonFace(src.filePath("cmdg.svg"), false, 2), assets.filePath("layout/cmdg@2x.bmp"));
    MakeBmp24(ButtonFace(src.filePath("cmdg.svg"), true, 2), assets.filePath("layout/cmdg_pressed@2x.bmp"));
    MakePng24(Render(src.filePath("logo.svg"), 160, 130), assets.filePath("layout/logo@2x.png"));

    // These are saved as rendered, without FlattenOnWindow, so their soft edges keep their partial
    // transparency and suit whatever background they are shown on.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("icons/kivra_%1.png").arg(size);
        if (!Render(src.filePath("kivra.svg"), size, size).save(assets.filePath(name), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
