#include "core/reports/ReportTextFit.h"

#include "core/reports/ReportPlacement.h"

#include <QFontMetricsF>
#include <algorithm>
#include <limits>

namespace {

constexpr double StepPt = 0.5;
// Below this no text is legible on paper; a box that needs less keeps its lines cut at the bottom.
constexpr double FloorPt = 4;
// Screens and pictures measure text at their own resolution, with hinting, a little wider than the fine
// measure here; a box keeps this share of its width to spare so that no line wraps once more there.
constexpr double WidthSlack = 0.04;
constexpr double GrowSlack = 0.01;

// A growing box never wraps: a little slack keeps it off its neighbour.
double AvailableWidth(const ReportElement &e)
{
    if (e.grows)
        return (e.roomMm > 0 ? e.roomMm : ReportPrintableWidthMm - e.box.left()) * (1 - GrowSlack);
    return e.box.width() * (1 - WidthSlack);
}

// The text's size in millimetres as the page painter lays it out: wrapped at the box's width, or one line
// per line for a growing box.
QSizeF TextSize(const ReportElement &e, double widthMm)
{
    const QFontMetricsF metrics = ReportMetrics(e);
    const double unit = ReportMetricsMm();
    const QString text = e.lines().join(u'\n');
    const int flags = e.grows ? 0 : int(Qt::TextWordWrap);
    const QRectF r =
        metrics.boundingRect(QRectF(0, 0, widthMm / unit, std::numeric_limits<int>::max() / 2.0), flags, text);
    return {r.width() * unit, r.height() * unit};
}

bool Fits(const ReportElement &e)
{
    const double width = AvailableWidth(e);
    const QSizeF size = TextSize(e, width);
    if (e.grows)
        return size.width() <= width;
    return size.width() <= e.box.width() && size.height() <= e.box.height();
}

// Each line of text shortened with "…" to the box's width at e's font.
QString ElidedLines(const ReportElement &e, const QStringList &text)
{
    const QFontMetricsF metrics = ReportMetrics(e);
    const double width = AvailableWidth(e) / ReportMetricsMm();
    QStringList lines = text;
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(QLatin1String("\r\n"));
}

void Fit(ReportElement &e)
{
    if (e.kind != ReportKind::Text || e.text.isEmpty() || Fits(e))
        return;
    const double smallest = std::min(e.fontPt, ReportSmallestPt);
    while (e.fontPt - StepPt >= smallest - 1e-9) {
        e.fontPt -= StepPt;
        if (Fits(e))
            return;
    }
    const QStringList lines = e.lines();
    e.text = ElidedLines(e, lines);
    while (!Fits(e) && e.fontPt - StepPt >= FloorPt - 1e-9) {
        e.fontPt -= StepPt;
        e.text = ElidedLines(e, lines);
    }
}

} // namespace

bool TextFitsBox(const ReportElement &e)
{
    return e.kind != ReportKind::Text || e.text.isEmpty() || Fits(e);
}

void FitReportTexts(ReportDocument &report)
{
    for (ReportElement &e : report)
        if (e.visible)
            Fit(e);
}
