/*
 * Works out in millimetres where an element actually lands, and renders pictures into images. Text
 * widths are measured on a 1 × 1 image stamped at 1200 dpi, where one pixel is about 0.02 mm, so
 * the result does not depend on a screen or printer. The page painter squeezes text back to these
 * widths. PictureImage turns an element's picture into pixels at a requested dpi, and PngBytes
 * encodes such an image as PNG.
 */
#include "core/reports/ReportPlacement.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace {

// Text is measured finely enough that rounding plays no part in a box's width.
constexpr int MeasureDpi = 1200;

const QImage &MeasureDevice()
{
    // Built once, on first use; only its resolution matters, since the metrics read it from the
    // device.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(MeasureDpi / 0.0254));
        image.setDotsPerMeterY(qRound(MeasureDpi / 0.0254));
        return image;
    }();
    return device;
}

QRectF Fitted(const QSizeF &size, const QRectF &box)
{
    if (size.isEmpty())
        return box;
    return {box.topLeft(), size.scaled(box.size(), Qt::KeepAspectRatio)};
}

QSizeF SvgSize(const QByteArray &svg)
{
    QSvgRenderer renderer(svg);
    return renderer.isValid() ? QSizeF(renderer.defaultSize()) : QSizeF();
}

} // namespace

QFont ReportElementFont(const ReportElement &e)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(e.fontPt);
    font.setBold(e.bold);
    font.setUnderline(e.underline);
    // Hinting would widen text at a picture's resolution beyond what the box was fitted to.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFontMetricsF ReportMetrics(const ReportElement &e)
{
    return QFontMetricsF(ReportElementFont(e), &MeasureDevice());
}

double ReportMetricsMm()
{
    return 25.4 / MeasureDpi;
}

QRectF PlacedBox(const ReportElement &e)
{
    QRectF box = e.box;
    if (e.kind == ReportKind::Text) {
        if (e.grows) {
            // The widest line sets the box width, converted from 1200-dpi pixels, where 1200
            // pixels are 25.4 mm.
            const QFontMetricsF metrics(ReportElementFont(e), &MeasureDevice());
            double width = 0;
            for (const QString &line : e.lines())
                width = std::max(width, metrics.horizontalAdvance(line));
            box.setWidth(width * 25.4 / MeasureDpi);
        }
        if (e.centred)
            box.moveLeft((ReportPrintableWidthMm - box.width()) / 2);
    } else if (e.kind == ReportKind::Picture) {
        const ReportPicture &p = e.picture;
        if (p.chart)
            return box; // a chart is laid out to fill its box
        if (!p.raster.isNull())
            box =
                e.ownSize ? QRectF(box.topLeft(), QSizeF(p.raster.size()) * (25.4 / 96)) : Fitted(p.raster.size(), box);
        else if (!p.svg.isEmpty())
            box = e.ownSize ? QRectF(box.topLeft(), SvgSize(p.svg) * (25.4 / 96)) : Fitted(SvgSize(p.svg), box);
    }
    return box;
}

QImage PictureImage(const ReportElement &e, double dpi)
{
    const ReportPicture &p = e.picture;
    if (p.chart)
        return ReportChartImage(*p.chart, e.box.size(), dpi);
    if (!p.raster.isNull())
        return p.raster;
    if (p.svg.isEmpty())
        return {};
    QSvgRenderer renderer(p.svg);
    if (!renderer.isValid())
        return {};
    // The SVG's pixel size comes from its placed box: 50 mm at 300 dpi is 591 pixels, and a side
    // is never below 1.
    const QSizeF mm = PlacedBox(e).size();
    QImage image(std::max(1, qRound(mm.width() * dpi / 25.4)), std::max(1, qRound(mm.height() * dpi / 25.4)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // The transparent background lets the SVG's empty areas show whatever lies beneath the
    // picture.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

QByteArray PngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
