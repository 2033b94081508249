#pragma once

#include "core/reports/ReportElement.h"

#include <QByteArray>
#include <QString>

// The produced report as a two-page US Letter PDF with 10 mm margins.
QByteArray ReportPdfBytes(const ReportDocument &report, const QString &title);

// The same written in one piece to path; false with the system's words in *error when it cannot be written.
bool WriteReportPdf(const ReportDocument &report, const QString &title, const QString &path, QString *error);
