#pragma once

#include <QLocale>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

// The paper a report is exported on. The report is laid out on US Letter; on A4 the Letter sheet is scaled to
// fit and centred, as printing places it.
enum class ReportPaper { Letter, A4 };

QSizeF ReportPaperSizeMm(ReportPaper paper);

// Where the Letter sheet lands on the paper: its scale (1 or less) and its top-left corner, in millimetres.
struct ReportSheetPlacement
{
    double scale = 1;
    QPointF offsetMm;
};
ReportSheetPlacement PlaceReportSheet(ReportPaper paper);

// "letter" and "a4", as kelvadra-cli takes them (any case).
std::optional<ReportPaper> ReportPaperFromName(const QString &name);
QString ReportPaperName(ReportPaper paper);

// Letter where the locale's country prints on it (the Americas' Letter countries and the Philippines), A4
// everywhere else.
ReportPaper ReportPaperForLocale(const QLocale &locale);
