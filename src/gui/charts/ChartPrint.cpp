/*
 * Prints a chart by switching the printer to landscape and painting the chart, scaled from its
 * layout size to the page in device pixels. A guard object puts back the orientation the printer
 * had on every return.
 */
#include "gui/charts/ChartPrint.h"

#include "core/charts/ChartPainter.h"

#include <QPainter>
#include <QPrinter>

namespace {

// Restores the orientation the printer had, however the print ends.
class OrientationKeeper
{
public:
    explicit OrientationKeeper(QPrinter &printer)
        : m_printer(printer)
        , m_orientation(printer.pageLayout().orientation())
    {
    }
    ~OrientationKeeper() { m_printer.setPageOrientation(m_orientation); }
    OrientationKeeper(const OrientationKeeper &) = delete;
    OrientationKeeper &operator=(const OrientationKeeper &) = delete;

private:
    QPrinter &m_printer;
    QPageLayout::Orientation m_orientation;
};

} // namespace

bool PrintChart(QPrinter &printer, const ChartModel &model, const ChartView &view, QSize layoutSize)
{
    // Built before the orientation changes, so it records the printer's own setting; its
    // destructor also runs on the early false return.
    OrientationKeeper keeper(printer);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    PaintChartScaled(painter, page, layoutSize, model, view);
    return painter.end();
}
