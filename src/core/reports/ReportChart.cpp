/*
 * Draws a report chart laid out by its box size in millimetres rather than by the device, and
 * renders it into a transparent image at a chosen resolution through the same drawing path.
 */
#include "core/reports/ReportChart.h"

#include "core/charts/ChartPainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double LayoutDpi = 96;

QFont ReportChartFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    return font;
}

} // namespace

void PaintReportChart(QPainter &painter, const QRectF &target, const QSizeF &boxMm, const ReportChart &chart)
{
    if (boxMm.isEmpty())
        return;
    // The layout size comes from the box alone: a 90 mm wide box lays out about 340 pixels wide
    // (90 × 96 / 25.4), whatever size target has on the device.
    PaintChartScaled(painter, target, boxMm * (LayoutDpi / 25.4), chart.model, ScaledToBox(chart.view, boxMm),
                     ReportChartFont());
}

QImage ReportChartImage(const ReportChart &chart, const QSizeF &boxMm, double dpi)
{
    // Each side is rounded and kept to at least one pixel, so a tiny box still gives a usable
    // image; 100 mm at 150 dpi gives 591 pixels (590.55 rounded).
    const QSize pixels(std::max(1, int(std::lround(boxMm.width() * dpi / 25.4))),
                       std::max(1, int(std::lround(boxMm.height() * dpi / 25.4))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintReportChart(painter, QRectF(QPointF(0, 0), QSizeF(pixels)), boxMm, chart);
    return image;
}
