#include "core/reports/ReportPdf.h"

#include "core/files/AtomicFileWriter.h"
#include "core/reports/ReportPagePainter.h"

#include <QBuffer>
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Qt's writer has no author or subject. Both go into the document information (the first object Qt writes)
// as a single blank, as the creator, so that a reader shows nothing of ours there; every later object moves
// by the inserted bytes, so the cross-reference table and its start move with them.
QByteArray WithBlankAuthorAndSubject(const QByteArray &pdf)
{
    static const QByteArray info = "1 0 obj\n<<\n";
    const qsizetype at = pdf.indexOf(info);
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    if (at < 0 || xref < at || start < xref)
        return pdf;
    const QByteArray inserted = "/Author ( )\n/Subject ( )\n";
    const qsizetype shift = inserted.size();
    const qsizetype insertAt = at + info.size();

    QByteArray out = pdf.left(insertAt) + inserted + pdf.mid(insertAt, xref + 1 - insertAt);
    const qsizetype startxrefValue = start + 10;
    QList<QByteArray> tail = pdf.mid(xref + 1, startxrefValue - xref - 1).split('\n');
    for (QByteArray &line : tail) {
        // Entries are "oooooooooo ggggg n" (or f, for free ones), exactly 18 characters before the line end.
        if (line.size() >= 18 && line.at(10) == ' ' && line.at(16) == ' ' && line.at(17) == 'n') {
            bool ok = false;
            const qint64 offset = line.left(10).toLongLong(&ok);
            if (ok && offset >= insertAt)
                line.replace(0, 10, QByteArray::number(offset + shift).rightJustified(10, '0'));
        }
    }
    out += tail.join('\n');
    const qsizetype end = pdf.indexOf('\n', startxrefValue);
    bool ok = false;
    const qint64 xrefOffset = pdf.mid(startxrefValue, end - startxrefValue).trimmed().toLongLong(&ok);
    if (!ok || end < 0)
        return pdf;
    out += QByteArray::number(xrefOffset + shift) + ' ' + pdf.mid(end);
    return out;
}

} // namespace

QByteArray ReportPdfBytes(const ReportDocument &report, const QString &title, ReportPaper paper)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral(" ")); // a blank, not Qt's name: the customer sees it
        pdf.setResolution(300);
        // The whole sheet is ours: the Letter page with its margins is placed on the paper as printing does.
        pdf.setPageLayout(QPageLayout(QPageSize(paper == ReportPaper::A4 ? QPageSize::A4 : QPageSize::Letter),
                                      QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        const ReportSheetPlacement place = PlaceReportSheet(paper);
        const double pxPerMm = pdf.resolution() / 25.4;
        QPainter painter(&pdf);
        for (int page = 1; page <= ReportPagesOf(report); ++page) {
            if (page > 1)
                pdf.newPage();
            painter.save();
            painter.translate(place.offsetMm * pxPerMm);
            painter.scale(place.scale, place.scale);
            painter.translate(ReportMarginMm * pxPerMm, ReportMarginMm * pxPerMm);
            PaintReportPage(painter, report, page);
            painter.restore();
        }
    }
    return WithBlankAuthorAndSubject(bytes);
}

bool WriteReportPdf(const ReportDocument &report, const QString &title, const QString &path, QString *error)
{
    return WriteFileAtomically(path, ReportPdfBytes(report, title), error);
}
