#include "window/form/Artwork.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// The pictures live in a static library; registering them by hand also
// makes the linker keep them. Q_INIT_RESOURCE must be used outside any
// namespace.
static void registerArtwork()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace tessivarne {

namespace {

const char bannerFile[] = ":/art/banner.svg";
const char iconFile[] = ":/art/icon.svg";

QImage render(const QString& file, const QSize& pixels)
{
    registerArtwork();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(file);
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    return image;
}

}  // namespace

QSize bannerSize()
{
    return QSize(288, 63);
}

QPixmap bannerPixmap(qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const QSize logical = bannerSize();
    const QSize pixels(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    QPixmap pixmap = QPixmap::fromImage(render(QLatin1String(bannerFile), pixels));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon windowIcon()
{
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(render(QLatin1String(iconFile), QSize(side, side))));
    return icon;
}

}  // namespace tessivarne
