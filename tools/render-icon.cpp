// render-icon: draws an SVG picture into square PNG files, for the icon
// sizes a desktop theme looks for. Used while building; needs no display
// (run it with QT_QPA_PLATFORM=offscreen).
//
//   render-icon PICTURE.svg SIZE OUTPUT.png [SIZE OUTPUT.png]...

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "render-icon: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 3 || args.size() % 2 == 0)
        return fail(QStringLiteral("usage: render-icon PICTURE.svg SIZE OUTPUT.png [SIZE OUTPUT.png]..."));

    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is not a picture that can be drawn").arg(args[0]));

    for (qsizetype i = 1; i < args.size(); i += 2) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size < 1 || size > 4096)
            return fail(QStringLiteral("'%1' is not a size from 1 to 4096").arg(args[i]));
        const QString& output = args[i + 1];

        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        if (!QDir().mkpath(QFileInfo(output).absolutePath()))
            return fail(QStringLiteral("cannot make the folder for %1").arg(output));
        if (!image.convertToFormat(QImage::Format_ARGB32).save(output, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(output));
    }
    return 0;
}
