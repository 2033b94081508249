/*
 * Lays out the report's third page from a RealisticReportPage by appending positioned elements to
 * the document. A small writer numbers the elements REALISTIC_1, REALISTIC_2 and so on, and sets
 * their page, font and box. A running top coordinate y moves down through four sections: the
 * model's assumptions, a table of the drive at each flow point, a side-by-side table of cube-law
 * and realistic savings, and the power comparison chart in the height that is left. Flagged flow
 * points are drawn in red, with a legend underneath.
 */
#include "core/reports/RealisticReportPage.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Every element appended here belongs to page 3.
constexpr int Page = 3;
// The vertical step from one text row to the next.
constexpr double RowMm = 4.6;

struct PageWriter
{
    // Held by reference: the writer appends to the caller's document and owns nothing.
    ReportDocument &doc;
    int count = 0;

    ReportElement &text(double left, double top, double width, const QString &t, double pt = 8.5,
                        ReportAlign align = ReportAlign::Left, bool bold = false)
    {
        ReportElement e;
        // The counter is incremented before use, so names start at REALISTIC_1 and differ within
        // one page.
        e.name = QStringLiteral("REALISTIC_%1").arg(++count);
        e.kind = ReportKind::Text;
        e.page = Page;
        // The box height is half the point size: an 8.5 pt text gets a box 4.25 high.
        e.box = QRectF(left, top, width, pt * 0.5);
        e.fontPt = pt;
        e.bold = bold;
        e.align = align;
        e.text = t;
        doc.append(e);
        // Returns the element just appended so the caller can recolour it; callers use it at once,
        // before the next element is appended.
        return doc.last();
    }

    void line(double top)
    {
        ReportElement e;
        e.name = QStringLiteral("REALISTIC_%1").arg(++count);
        e.kind = ReportKind::Line;
        e.page = Page;
        // A grey rule across the full printable width, with zero height.
        e.box = QRectF(0, top, ReportPrintableWidthMm, 0);
        e.colour = Qt::gray;
        doc.append(e);
    }
};

QString number(double v, int decimals, const Separators &seps)
{
    return FormatGrouped(decimals, v, seps);
}

} // namespace

void AppendRealisticPage(ReportDocument &doc, const RealisticReportPage &page)
{
    PageWriter w{doc};
    const RealisticInputs &in = page.realistic.inputs;
    const Separators &seps = page.seps;
    // Boolean assumptions print as the translated "on" or "off".
    auto onOff = [](bool on) {
        return on ? QCoreApplication::translate("RealisticReport", "on")
                  : QCoreApplication::translate("RealisticReport", "off");
    };

    w.text(0, 4, ReportPrintableWidthMm,
           QCoreApplication::translate("RealisticReport", "Assumptions and realistic savings"), 14, ReportAlign::Centre,
           true);

    // The inputs.
    double y = 16;
    w.text(0, y, 120, QCoreApplication::translate("RealisticReport", "Assumptions"), 10, ReportAlign::Left, true);
    y += 6;
    static const char *const points[] = {"(0,25)",  "(0,50)",   "(0,100)", "(50,25)",
                                         "(50,50)", "(50,100)", "(90,50)", "(90,100)"};
    QStringList losses;
    // Each of the eight drive-loss entries pairs its point label with the loss to one decimal; all
    // of them share one row, separated by three spaces.
    for (int i = 0; i < 8; ++i)
        losses << QString::fromLatin1(points[i]) + u' ' + number(in.driveLosses[i], 1, seps);
    const QStringList assumptions = {
        QCoreApplication::translate("RealisticReport",
                                    "Static head (or fixed pressure set-point) as a share of the design head: %1")
            .arg(number(in.staticFraction, 2, seps)),
        QCoreApplication::translate("RealisticReport",
                                    "Head at zero flow and full speed over the design head (shut-off ratio): %1")
            .arg(number(in.shutoffRatio, 2, seps)),
        QCoreApplication::translate("RealisticReport",
                                    "Motor efficiency follows the load: %1; share of fixed losses: %2")
            .arg(onOff(in.motorPartLoad), number(in.fixedLossShare, 2, seps)),
        QCoreApplication::translate(
            "RealisticReport",
            "Drive losses from the 8-point table: %1; in % of rated motor output at (speed %, torque %):")
            .arg(onOff(in.drivePartLoad)),
        losses.join(QStringLiteral("   ")),
    };
    // Each assumption takes one row, indented by 2.
    for (const QString &a : assumptions) {
        w.text(2, y, ReportPrintableWidthMm - 2, a);
        y += RowMm;
    }

    // The figures at each flow point.
    y += 4;
    w.text(0, y, 120, QCoreApplication::translate("RealisticReport", "The drive at each flow"), 10, ReportAlign::Left,
           true);
    y += 6;
    // Left edges and widths of the eight columns; the Note column is left-aligned and the others
    // right-aligned.
    const double cols[] = {0, 23, 42, 66, 90, 114, 138, 164};
    const double widths[] = {22, 18, 23, 23, 23, 23, 25, 31};
    const QStringList heads = {QCoreApplication::translate("RealisticReport", "Flow %"),
                               QCoreApplication::translate("RealisticReport", "Speed %"),
                               QCoreApplication::translate("RealisticReport", "Shaft power %"),
                               QCoreApplication::translate("RealisticReport", "Motor eff. %"),
                               QCoreApplication::translate("RealisticReport", "Drive loss %"),
                               QCoreApplication::translate("RealisticReport", "Input %1").arg(page.powerLabel),
                               QCoreApplication::translate("RealisticReport", "Cube law %1").arg(page.powerLabel),
                               QCoreApplication::translate("RealisticReport", "Note")};
    for (int c = 0; c < 8; ++c)
        w.text(cols[c], y, widths[c], heads[c], 8.5, c == 7 ? ReportAlign::Left : ReportAlign::Right, true);
    y += RowMm;
    w.line(y);
    y += 1;
    bool anyFlag = false;
    // Row k shows flow 100 − 10k: 100 for k = 0, 90 for k = 1, and so on.
    for (int k = 0; k < FlowPointCount; ++k) {
        const RealisticPoint &p = page.realistic.points[k];
        QStringList notes;
        if (p.recirculation)
            notes << QCoreApplication::translate("RealisticReport", "recirculation");
        if (p.lowSpeed)
            notes << QCoreApplication::translate("RealisticReport", "low speed");
        // Records whether any row is flagged, so the red legend is added only when needed.
        anyFlag = anyFlag || p.flagged();
        // Speed, shaft power and motor efficiency are fractions, multiplied by 100 for display;
        // drive loss and the powers are printed as held.
        const QString cells[] = {number(100 - 10 * k, 0, seps),          number(100 * p.speed, 1, seps),
                                 number(100 * p.shaftFraction, 1, seps), number(100 * p.motorEfficiency, 1, seps),
                                 number(p.driveLoss, 2, seps),           number(p.inputPower, 1, seps),
                                 number(p.cubeLawInput, 1, seps),        notes.join(QStringLiteral(", "))};
        for (int c = 0; c < 8; ++c) {
            ReportElement &e =
                w.text(cols[c], y, widths[c], cells[c], 8.5, c == 7 ? ReportAlign::Left : ReportAlign::Right);
            // A flagged point turns every cell of its row red, not just the note.
            if (p.flagged())
                e.colour = Qt::red;
        }
        y += RowMm;
    }
    // The legend explains the two flags that put notes in the rows above.
    if (anyFlag) {
        ReportElement &e = w.text(0, y + 1, ReportPrintableWidthMm,
                                  QCoreApplication::translate(
                                      "RealisticReport",
                                      "Red: the machine runs left of half its best flow (recirculation) or below 20 % "
                                      "speed (motor cooling); check these points with its maker."),
                                  8);
        e.colour = Qt::red;
        y += RowMm;
    }

    // The savings side by side.
    y += 5;
    w.text(0, y, 160, QCoreApplication::translate("RealisticReport", "Savings of the drive: cube law and your system"),
           10, ReportAlign::Left, true);
    y += 6;
    const double scol[] = {0, 46, 71, 96, 121, 146, 171};
    const QStringList sheads = {QCoreApplication::translate("RealisticReport", "Versus"),
                                QCoreApplication::translate("RealisticReport", "Savings (cube)"),
                                QCoreApplication::translate("RealisticReport", "Savings (yours)"),
                                QCoreApplication::translate("RealisticReport", "kWh (cube)"),
                                QCoreApplication::translate("RealisticReport", "kWh (yours)"),
                                QCoreApplication::translate("RealisticReport", "Payback (cube)"),
                                QCoreApplication::translate("RealisticReport", "Payback (yours)")};
    for (int c = 0; c < 7; ++c)
        w.text(scol[c], y, c == 0 ? 44 : 24, sheads[c], 8, c == 0 ? ReportAlign::Left : ReportAlign::Right, true);
    y += RowMm;
    w.line(y);
    y += 1;
    // Rows follow the cube-law list's order; a method with no matching line on the realistic side
    // is skipped.
    for (const SavingsLine &cube : page.cubeLaw.savingsRows) {
        const SavingsLine *yours = LineOf(page.yourSystem.savingsRows, cube.method);
        if (!yours)
            continue;
        const QString cells[] = {cube.name,         cube.costText,    yours->costText,   cube.energyText,
                                 yours->energyText, cube.paybackText, yours->paybackText};
        for (int c = 0; c < 7; ++c)
            w.text(scol[c], y, c == 0 ? 44 : 24, cells[c], 8, c == 0 ? ReportAlign::Left : ReportAlign::Right);
        y += RowMm;
    }
    // The closing sentence appears only when both cost lists have a variable speed drive line.
    const CostLine *vfdCube = LineOf(page.cubeLaw.costList, ControlMethod::VariableSpeedDrive);
    const CostLine *vfdYours = LineOf(page.yourSystem.costList, ControlMethod::VariableSpeedDrive);
    if (vfdCube && vfdYours) {
        w.text(0, y + 1, ReportPrintableWidthMm,
               QCoreApplication::translate("RealisticReport",
                                           "Annual energy cost of the drive: %1 by the cube law, %2 on your system.")
                   .arg(vfdCube->text, vfdYours->text));
        y += RowMm;
    }

    // The chart, in the rest of the page.
    y += 4;
    ReportElement chart;
    chart.name = QStringLiteral("REALISTIC_CHART");
    chart.kind = ReportKind::Picture;
    chart.page = Page;
    // The chart gets the lesser of 110 and the height left below y. For example, with 180 left
    // after both margins and y at 120, it gets min(110, 180 − 120 − 2) = 58.
    const double height = std::min(110.0, ReportPageHeightMm - 2 * ReportMarginMm - y - 2);
    chart.box = QRectF(0, y, ReportPrintableWidthMm, height);
    // The chart is shared with the page data, not copied.
    chart.picture.chart = page.chart;
    doc.append(chart);
}
