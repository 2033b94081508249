#pragma once

#include "core/reports/ReportElement.h"
#include "core/reports/ReportPaper.h"

#include <QByteArray>
#include <QString>

// The produced report as one UTF-8 HTML page for web browsers: each report page a fixed 215.9 × 279.4 mm
// block (on A4 a 210 × 297 mm block with the Letter sheet fitted and centred in it), every element absolutely
// positioned in millimetres, pictures embedded as PNG. Texts are escaped, so what a customer typed always shows
// as typed. The page is also well-formed XML, for tools that read it.
QByteArray ReportHtmlBytes(const ReportDocument &report, const QString &title, ReportPaper paper = ReportPaper::Letter);
