#pragma once

#include "core/reports/ReportElement.h"
#include "core/reports/ReportPaper.h"

#include <QByteArray>
#include <QString>

// The produced report as an RTF document for word processors: two pages (US Letter or A4) with 10 mm margins,
// every text box a frame positioned from the page's edges, every picture a PNG shape and every rectangle and
// line a drawing shape at its place. The frames are the same on either paper. Texts are escaped, so what a
// customer typed always stays text.
QByteArray ReportRtfBytes(const ReportDocument &report, const QString &title, ReportPaper paper = ReportPaper::Letter);

// A text as RTF text: "\", "{" and "}" escaped, anything beyond ASCII as a Unicode escape.
QByteArray RtfEscaped(const QString &text);
