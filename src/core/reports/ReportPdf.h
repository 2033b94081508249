#pragma once

#include "core/reports/ReportElement.h"
#include "core/reports/ReportPaper.h"

#include <QByteArray>
#include <QString>

// The produced report as a two-page PDF: US Letter with 10 mm margins, or that sheet fitted onto A4.
QByteArray ReportPdfBytes(const ReportDocument &report, const QString &title, ReportPaper paper = ReportPaper::Letter);

// The same written in one piece to path; false with the system's words in *error when it cannot be written.
bool WriteReportPdf(const ReportDocument &report, const QString &title, const QString &path, QString *error);
