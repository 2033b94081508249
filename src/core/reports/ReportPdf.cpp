#include "core/reports/ReportPdf.h"

#include "core/files/AtomicFileWriter.h"
#include "core/reports/ReportPagePainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

QByteArray ReportPdfBytes(const ReportDocument &report, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral(" ")); // a blank, not Qt's name: the customer sees it
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(ReportMarginMm, ReportMarginMm, ReportMarginMm, ReportMarginMm),
                                      QPageLayout::Millimeter));
        QPainter painter(&pdf);
        for (int page = 1; page <= ReportPagesOf(report); ++page) {
            if (page > 1)
                pdf.newPage();
            PaintReportPage(painter, report, page);
        }
    }
    return bytes;
}

bool WriteReportPdf(const ReportDocument &report, const QString &title, const QString &path, QString *error)
{
    return WriteFileAtomically(path, ReportPdfBytes(report, title), error);
}
