/*
 * Draws a chart into the bytes of an SVG, PNG or PDF file and can write those bytes to disk.
 * WriteChartPicture asks ChartPictureBytes for the bytes, then hands them to the atomic writer.
 * ChartPictureBytes first strips control characters from a copy of the model. It then sets up a
 * device for the chosen format at LayoutDpi and lets Paint draw the chart into a rectangle of the
 * layout size. Any failed step yields empty bytes.
 */
#include "core/charts/ChartPicture.h"

#include "core/files/AtomicFileWriter.h"
#include "core/text/ControlCharacters.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// Resolution of one layout pixel, shared by the SVG, PNG and PDF settings below so that each
// format has the same physical size.
constexpr int LayoutDpi = 96;

bool Paint(QPaintDevice &device, const ChartModel &model, const ChartView &view, QSize size, const QFont &font,
           ChartText text = ChartText::Glyphs)
{
    QPainter painter;
    // A device that cannot be painted on gives false, which ChartPictureBytes turns into empty
    // bytes.
    if (!painter.begin(&device))
        return false;
    PaintChart(painter, QRectF(QPointF(0, 0), size), model, view, font, text);
    // The result of end() is returned, so a failure while finishing the device also counts as not
    // painted.
    return painter.end();
}

// The model with its texts fit for any picture file: a control character from a custom title or currency
// would make an SVG invalid XML, which no viewer opens.
ChartModel PrintableModel(const ChartModel &model)
{
    ChartModel clean = model;
    for (QString *text : {&clean.title, &clean.flowAxisTitle, &clean.valueAxisTitle, &clean.pointValueAxisTitle})
        *text = WithoutControlCharacters(*text);
    for (ChartSeries &series : clean.series)
        series.name = WithoutControlCharacters(series.name);
    return clean;
}

} // namespace

std::optional<PictureFormat> PictureFormatOf(const QString &path)
{
    // Only the text after the last dot counts: "a.b.SVG" gives Svg, and a name with no extension
    // gives none.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"svg")
        return PictureFormat::Svg;
    if (suffix == u"png")
        return PictureFormat::Png;
    if (suffix == u"pdf")
        return PictureFormat::Pdf;
    return std::nullopt;
}

QByteArray ChartPictureBytes(PictureFormat format, const ChartModel &shownModel, const ChartView &view, QSize size,
                             const QFont &font)
{
    // The cleaned copy is drawn, so the caller's model keeps its texts.
    const ChartModel model = PrintableModel(shownModel);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    switch (format) {
    case PictureFormat::Svg:
    case PictureFormat::SvgOutlined: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        // The generator's 72 dpi default would make the picture's physical size a third too large.
        svg.setResolution(LayoutDpi);
        svg.setTitle(model.title.trimmed());
        // SvgOutlined differs from Svg only in drawing the texts as outlines.
        painted = Paint(svg, model, view, size, font,
                        format == PictureFormat::SvgOutlined ? ChartText::Outlines : ChartText::Glyphs);
        break;
    }
    case PictureFormat::Png: {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // 96 / 0.0254 is about 3779.5, stored as 3780 dots per metre.
        image.setDotsPerMeterX(qRound(LayoutDpi / 0.0254));
        image.setDotsPerMeterY(qRound(LayoutDpi / 0.0254));
        painted = Paint(image, model, view, size, font) && image.save(&buffer, "PNG");
        break;
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(LayoutDpi);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QSizeF(size) * 72.0 / LayoutDpi, QPageSize::Point, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
        pdf.setCreator(QString());
        pdf.setTitle(model.title.trimmed());
        painted = Paint(pdf, model, view, size, font);
        break;
    }
    }
    // Empty bytes mark failure, which WriteChartPicture reports without touching the file.
    return painted ? bytes : QByteArray();
}

bool WriteChartPicture(const QString &path, PictureFormat format, const ChartModel &model, const ChartView &view,
                       QSize size, QString *error, const QFont &font)
{
    // Drawn in memory first, so that only a whole picture reaches the file.
    const QByteArray bytes = ChartPictureBytes(format, model, view, size, font);
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("cannot draw the chart");
        return false;
    }
    return WriteFileAtomically(path, bytes, error);
}
