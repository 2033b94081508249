#pragma once

#include "core/reports/ProjectReport.h"
#include "core/reports/ReportElement.h"
#include "core/site/SiteProject.h"

#include <QByteArray>
#include <QPageSize>

// The site report: a summary page (letterhead, totals, the three charts), then the projects table over as
// many pages as it needs, then the files that could not be read; every page numbered.
struct SiteReportLayout
{
    ReportDocument elements;
    int pageCount = 1;
    QPageSize pageSize;
};

// The custom logo of the letterhead as the report shows it, or a null image when it is not used or unreadable.
QImage SiteLetterheadLogo(const ReportLetterhead &letterhead);

// logo is the custom logo as read (null for none).
SiteReportLayout BuildSiteReport(const SiteRead &read, const ReportLetterhead &letterhead, const QImage &logo,
                                 const Separators &seps, QPageSize::PageSizeId pageSize);

// The pages drawn through the report's page painter into a PDF of 10 mm margins.
QByteArray SiteReportPdfBytes(const SiteReportLayout &layout, const QString &title);
// The same written in one piece to path; false with the reason in *error.
bool WriteSiteReportPdf(const SiteReportLayout &layout, const QString &title, const QString &path, QString *error);

// A4 where the system's measurement is metric, else US Letter.
QPageSize::PageSizeId SiteDefaultPageSize();
