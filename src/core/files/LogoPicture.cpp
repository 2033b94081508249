/*
 * Reads a logo file under a size cap and lets QImageReader pick the format from its content. SVG
 * is rendered at the frame size, while raster images are scaled to fit the frame. Raster data that
 * fails to decode is tried once more as SVG.
 */
#include "core/files/LogoPicture.h"

#include "core/files/RegularFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Drawn at the size it is shown, so that a vector logo stays sharp.
QImage renderSvg(const QByteArray &data, const QSize &frame)
{
    // Only text that opens like XML (or a gzip stream, svgz) is offered to the renderer.
    const QByteArray start = data.left(64).trimmed();
    const bool gzip = data.startsWith("\x1f\x8b");
    // Without this check, arbitrary bytes would reach the SVG parser.
    if (!gzip && !start.startsWith('<') && !start.startsWith("\xef\xbb\xbf<"))
        return {};
    QSvgRenderer renderer(data);
    if (!renderer.isValid())
        return {};
    // The size comes from the document's default size, then its view box, then the frame itself;
    // e.g. 200×100 in a 100×100 frame gives 100×50.
    QSizeF natural = renderer.defaultSize();
    if (natural.isEmpty())
        natural = renderer.viewBoxF().size();
    if (natural.isEmpty())
        natural = frame;
    // A very thin drawing such as 1000×1 in a 100×100 frame would round to 100×0, so each side is
    // kept at least 1.
    const QSize size = natural.scaled(frame, Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace

QImage ReadLogoPicture(const QString &path, const QSize &frame)
{
    if (path.isEmpty() || frame.isEmpty())
        return {};
    std::optional<QByteArray> data = ReadRegularFile(path, MaxLogoFileSize);
    if (!data)
        return {};
    QBuffer buffer(&*data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format == "svg" || format == "svgz")
        return renderSvg(*data, frame);

    QImage image = reader.read();
    if (image.isNull())
        return renderSvg(*data, frame);
    // Returned as is only when it already fills the frame in one dimension; a 50×50 image in a
    // 100×100 frame is enlarged to 100×100.
    if (image.size() == image.size().scaled(frame, Qt::KeepAspectRatio))
        return image;
    return image.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
