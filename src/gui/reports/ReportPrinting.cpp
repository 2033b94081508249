/*
 * Gives the printer a zero-margin Letter layout, then, for the printer's page range, fits each
 * report page onto the sheet and hands the painter to PaintReportPage once per page.
 */
#include "gui/reports/ReportPrinting.h"

#include "core/reports/ReportPagePainter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

void PrepareReportPrinter(QPrinter &printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
}

void PrintReportPages(QPrinter &printer, const ReportDocument &report)
{
    // The page is drawn from the sheet's corner, so the margin is ours and the same on every printer.
    printer.setFullPage(true);
    // Without a page range all pages print; a reversed range such as 3 to 1 prints page 3 only,
    // and both ends are clamped to 1 … ReportPageCount.
    int first = 1, last = ReportPageCount;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(ReportPageCount, std::max(first, printer.toPage()));
    }
    QPainter painter;
    // Nothing prints if the painter cannot start on this printer.
    if (!painter.begin(&printer))
        return;
    const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
    const double pxPerMmX = printer.logicalDpiX() / 25.4;
    const double pxPerMmY = printer.logicalDpiY() / 25.4;
    const double letterW = ReportPageWidthMm * pxPerMmX;
    const double letterH = ReportPageHeightMm * pxPerMmY;
    // At most 1, so pages only shrink; the tighter of the two axes sets it.
    const double scale = std::min({1.0, sheet.width() / letterW, sheet.height() / letterH});
    // Centres the scaled page on the sheet.
    const QPointF origin((sheet.width() - letterW * scale) / 2, (sheet.height() - letterH * scale) / 2);
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        painter.save();
        painter.translate(origin);
        painter.scale(scale, scale);
        // After the scale, so the margin shrinks with the page.
        painter.translate(ReportMarginMm * pxPerMmX, ReportMarginMm * pxPerMmY);
        PaintReportPage(painter, report, page);
        painter.restore();
    }
    painter.end();
}
