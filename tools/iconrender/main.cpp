// Renders an SVG icon into square PNG files, one per size:
//   velmora_iconrender ICON.svg OUT_DIR BASENAME SIZE...
// writes OUT_DIR/BASENAME-SIZE.png for each size. The SVG is drawn to fill each square, with
// antialiasing on a transparent background. Any problem (an unreadable SVG, a size outside
// 8 to 1024, a file that cannot be written) is reported on stderr with exit status 1.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "velmora_iconrender: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 4)
        return fail(QStringLiteral("usage: velmora_iconrender ICON.svg OUT_DIR BASENAME SIZE..."));

    QSvgRenderer svg(args.at(0));
    if (!svg.isValid())
        return fail(QStringLiteral("cannot read the SVG file %1").arg(args.at(0)));
    const QDir out(args.at(1));
    if (!out.exists() && !QDir().mkpath(out.path()))
        return fail(QStringLiteral("cannot create the folder %1").arg(out.path()));
    const QString baseName = args.at(2);

    for (const QString& sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size < 8 || size > 1024)
            return fail(QStringLiteral("not a size from 8 to 1024: %1").arg(sizeText));
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            svg.render(&painter, QRectF(0, 0, size, size));
        }
        const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(baseName).arg(size));
        if (!image.save(file, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }
    return 0;
}
