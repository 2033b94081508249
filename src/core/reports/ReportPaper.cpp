/*
 * Gives paper sizes in millimetres, where the Letter sheet sits on a given paper, paper names in
 * both directions, and a default paper for a locale.
 */
#include "core/reports/ReportPaper.h"

#include "core/reports/ReportElement.h"

#include <algorithm>

QSizeF ReportPaperSizeMm(ReportPaper paper)
{
    return paper == ReportPaper::A4 ? QSizeF(210, 297) : QSizeF(ReportPageWidthMm, ReportPageHeightMm);
}

ReportSheetPlacement PlaceReportSheet(ReportPaper paper)
{
    const QSizeF size = ReportPaperSizeMm(paper);
    ReportSheetPlacement p;
    // The sheet is never enlarged. On A4 the width limits it: 210 / 215.9 ≈ 0.973, which leaves
    // the sheet 210 mm wide with about 12.6 mm above and below.
    p.scale = std::min({1.0, size.width() / ReportPageWidthMm, size.height() / ReportPageHeightMm});
    p.offsetMm =
        QPointF((size.width() - ReportPageWidthMm * p.scale) / 2, (size.height() - ReportPageHeightMm * p.scale) / 2);
    return p;
}

std::optional<ReportPaper> ReportPaperFromName(const QString &name)
{
    // The comparison ignores case; any other name gives no paper.
    const QString lower = name.toLower();
    if (lower == u"letter")
        return ReportPaper::Letter;
    if (lower == u"a4")
        return ReportPaper::A4;
    return std::nullopt;
}

QString ReportPaperName(ReportPaper paper)
{
    return paper == ReportPaper::A4 ? QStringLiteral("a4") : QStringLiteral("letter");
}

ReportPaper ReportPaperForLocale(const QLocale &locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
        return ReportPaper::Letter;
    default:
        return ReportPaper::A4;
    }
}
