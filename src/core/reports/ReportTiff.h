#pragma once

#include "core/reports/ReportElement.h"
#include "core/reports/ReportImages.h"

#include <QByteArray>
#include <QString>

// The report as one TIFF file with a page of its own for each report page, at dpi; empty with the reason in
// *error when it cannot be encoded.
QByteArray ReportTiffBytes(const ReportDocument &report, int dpi, QString *error, const ReportPageDone &pageDone = {},
                           ReportPaper paper = ReportPaper::Letter);
