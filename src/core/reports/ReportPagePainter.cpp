/*
 * Draws one report page on any paint device, turning millimetres into device pixels through the
 * device's logical dpi. A text box that grows is measured again on the device. Where the text is
 * wider than PlacedBox planned, it is squeezed sideways back to that width, so text takes the same
 * space on every device. Pictures are placed as PlacedBox places them: fitted in their box, or at
 * their own size at 96 pixels per inch.
 */
#include "core/reports/ReportPagePainter.h"

#include "core/reports/ReportPlacement.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace {

struct Scale
{
    double x = 1;
    double y = 1;
    // Maps a rectangle in millimetres to pixels, scaling each axis by its own factor.
    QRectF px(const QRectF &mm) const { return {mm.x() * x, mm.y() * y, mm.width() * x, mm.height() * y}; }
};

// Arial where installed, else the metric-compatible Liberation Sans.
QFont ReportFont(const ReportElement &e, const QPaintDevice *device)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(e.fontPt);
    font.setBold(e.bold);
    font.setUnderline(e.underline);
    // Hinting would widen text at a picture's resolution beyond what the box was fitted to.
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFont(font, device);
}

Qt::Alignment AlignmentOf(ReportAlign align)
{
    switch (align) {
    case ReportAlign::Right:
        return Qt::AlignRight;
    case ReportAlign::Centre:
        return Qt::AlignHCenter;
    case ReportAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

void PaintText(QPainter &painter, const ReportElement &e, const Scale &s)
{
    const QFont font = ReportFont(e, painter.device());
    const QStringList lines = e.lines();
    QRectF box = s.px(e.box);
    double squeeze = 1;
    if (e.grows) {
        const QFontMetricsF metrics(font);
        double width = 0;
        for (const QString &line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        // A device of few pixels per point rounds the font up: the text keeps the width it was fitted to.
        const double planned = PlacedBox(e).width() * s.x;
        // For example, a planned 100 px against a measured 104 px gives squeeze 100 / 104 ≈ 0.96
        // and a box of ceil(100) + 1 = 101 px. A zero planned width leaves the text unsqueezed.
        if (width > planned && planned > 0)
            squeeze = planned / width;
        box.setWidth(std::ceil(width * squeeze) + 1);
    }
    if (e.centred)
        box.moveLeft((ReportPrintableWidthMm * s.x - box.width()) / 2);
    painter.save();
    if (squeeze < 1) {
        // Scales about the box's left edge so that edge stays put. Dividing the width by squeeze
        // keeps the clip and text box on the same device pixels after scaling: 101 px becomes
        // about 105 in painter units.
        painter.translate(box.left(), 0);
        painter.scale(squeeze, 1);
        painter.translate(-box.left(), 0);
        box.setWidth(box.width() / squeeze);
    }
    painter.setFont(font);
    painter.setPen(e.colour);
    painter.setClipRect(box);
    // A growing box was already widened to fit its text, so only fixed boxes wrap at word breaks.
    const int wrap = e.grows ? 0 : Qt::TextWordWrap;
    painter.drawText(box, int(AlignmentOf(e.align) | Qt::AlignTop) | wrap, lines.join(u'\n'));
    painter.restore();
}

QRectF Fitted(const QSizeF &size, const QRectF &box)
{
    // The picture is anchored at the box's top-left, not centred; a picture with no size fills the
    // whole box.
    if (size.isEmpty())
        return box;
    const QSizeF fitted = size.scaled(box.size(), Qt::KeepAspectRatio);
    return {box.topLeft(), fitted};
}

void PaintPicture(QPainter &painter, const ReportElement &e, const Scale &s)
{
    const QRectF box = s.px(e.box);
    const ReportPicture &p = e.picture;
    if (p.chart) {
        PaintReportChart(painter, box, e.box.size(), *p.chart);
    } else if (!p.raster.isNull()) {
        // A picture at its own size keeps its pixels at 96 per inch.
        const QRectF target = e.ownSize ? QRectF(box.topLeft(), QSizeF(p.raster.size()) * (s.x * 25.4 / 96))
                                        : Fitted(p.raster.size(), box);
        painter.drawImage(target, p.raster);
    } else if (!p.svg.isEmpty()) {
        QSvgRenderer renderer(p.svg);
        if (!renderer.isValid())
            return;
        const QRectF target = e.ownSize ? QRectF(box.topLeft(), QSizeF(renderer.defaultSize()) * (s.x * 25.4 / 96))
                                        : Fitted(renderer.defaultSize(), box);
        renderer.render(&painter, target);
    }
}

} // namespace

void PaintReportPage(QPainter &painter, const ReportDocument &report, int page)
{
    const QPaintDevice *device = painter.device();
    const Scale s{device->logicalDpiX() / 25.4, device->logicalDpiY() / 25.4};
    // One 96-dpi pixel in device pixels, 3.125 at 300 dpi: it is the width of rectangle outlines
    // and the unit of line widths.
    const double pxWidth = device->logicalDpiX() / 96.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ReportElement &e : report) {
        if (e.page != page || !e.visible)
            continue;
        switch (e.kind) {
        case ReportKind::Text:
            PaintText(painter, e, s);
            break;
        case ReportKind::Rectangle:
            painter.setPen(QPen(e.colour, pxWidth));
            painter.setBrush(e.whiteFill ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
            painter.drawRect(s.px(e.box));
            break;
        case ReportKind::Line: {
            painter.setPen(QPen(e.colour, e.lineWidthPx * pxWidth));
            const QRectF r = s.px(e.box);
            // A line runs from its box's top-left corner to its bottom-right corner, so a box of
            // zero height draws a horizontal line.
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case ReportKind::Picture:
            PaintPicture(painter, e, s);
            break;
        }
    }
    painter.restore();
}
