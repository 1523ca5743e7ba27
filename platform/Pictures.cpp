// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Pictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace kivra::platform {
namespace {

Picture Failed(const QString& path, const QString& why) {
    //: Message box line when a picture cannot be loaded: %1 is its path, %2 why.
    return Picture{
        QPixmap(),
        QCoreApplication::translate("Pictures", "Cannot load the picture \"%1\": %2").arg(path, why)};
}

// Rendered here rather than through an image plug-in, so that SVG works
// wherever the Svg module is linked.
Picture LoadSvg(const QString& path) {
    if (!QFileInfo::exists(path))
        //: Why a picture could not be loaded, after "Cannot load the picture ...:".
        return Failed(path, QCoreApplication::translate("Pictures", "File not found"));
    QSvgRenderer renderer(path);
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty())
        //: Why a picture could not be loaded, after "Cannot load the picture ...:".
        return Failed(path, QCoreApplication::translate("Pictures", "Not a valid SVG picture"));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return Picture{QPixmap::fromImage(image), QString()};
}

qint64 Area(const QImage& image) {
    return qint64(image.width()) * image.height();
}

} // namespace

Picture LoadPictureFile(const QString& path) {
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return LoadSvg(path);

    QImageReader reader(path);
    QImage best = reader.read();
    if (best.isNull())
        return Failed(path, reader.errorString());
    // An icon holds several sizes of one picture; the largest looks best.
    for (int i = 1; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QImage next = reader.read();
        if (Area(next) > Area(best))
            best = next;
    }
    return Picture{QPixmap::fromImage(best), QString()};
}

QString SharpVersionPath(const QString& path) {
    const QFileInfo file(path);
    const QString folder = path.left(path.size() - file.fileName().size());
    return folder + file.completeBaseName() + QStringLiteral("@2x.png");
}

Picture LoadPictureFile(const QString& path, qreal devicePixelRatio) {
    Picture picture = LoadPictureFile(path);
    if (!picture.Ok() || devicePixelRatio <= 1.0)
        return picture;
    QImage sharp(SharpVersionPath(path));
    if (sharp.size() != picture.pixmap.size() * 2)
        return picture;
    QPixmap pixmap = QPixmap::fromImage(std::move(sharp));
    pixmap.setDevicePixelRatio(2.0);
    return Picture{pixmap, QString()};
}

} // namespace kivra::platform
