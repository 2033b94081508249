/*
 * Builds page 1's life-cycle economics block in two steps. ReportEconomicsOf first turns economics
 * results into translated texts, ordered like the results page's savings rows.
 * AppendEconomicsBlock then places those texts as text elements inside a fixed rectangle of page
 * 1. A duty source note, when given, is placed first. All lines share one pitch, and the font size
 * shrinks in proportion to it, so the note, title, assumptions, headings and up to five rows fit
 * between Top and Bottom.
 */
#include "core/reports/ReportEconomicsBlock.h"

#include "core/economics/EconomicsText.h"
#include "core/engine/ResultsRows.h"

#include <QCoreApplication>

namespace {

// The free rectangle of page 1: right of the annual costs (which end at 78 mm), between the duty cycle's
// last row (159.5 mm) and the rule above the savings (184.5 mm), clear of the frame at 195 mm.
constexpr double Left = 86;
// Top and Bottom sit 0.3 mm inside the duty cycle's last row and the savings rule, which leaves
// 24.4 mm for every line of the block.
constexpr double Top = 159.8;
constexpr double Bottom = 184.2;
constexpr double RowPitch = 3.0;
constexpr double FontPt = 7.5;
// The four columns add up to 105 mm, so the block ends at 191 mm, before the frame at 195 mm.
constexpr double NameWidth = 40;
constexpr double NpvWidth = 24;
constexpr double IrrWidth = 17;
constexpr double PaybackWidth = 24;
// Three heading lines plus five rows at 3 mm take 24 mm, just inside 24.4 mm, so without a note
// the pitch stays at RowPitch.
constexpr int MaxRows = 5;

// The block's line pitch and type size: its own, or closer and smaller when a duty note shares the space.
struct Lines
{
    double pitch = RowPitch;
    double fontPt = FontPt;
};

// Every block element goes on page 1 and is one pitch high, so callers only choose position,
// width, weight and alignment.
ReportElement text(const QString &name, double x, double y, double width, const QString &content, bool bold,
                   const Lines &lines, ReportAlign align = ReportAlign::Left)
{
    ReportElement e;
    e.name = name;
    e.page = 1;
    e.box = QRectF(x, y, width, lines.pitch);
    e.fontPt = lines.fontPt;
    e.bold = bold;
    e.align = align;
    e.text = content;
    return e;
}

} // namespace

ReportEconomics ReportEconomicsOf(const EconomicsResult &result, const ResultsView &view, const QString &currencySymbol,
                                  const Separators &seps, const EconomicsTexts &texts)
{
    ReportEconomics r;
    r.title = QCoreApplication::translate("Economics", "Life-Cycle Economics");
    r.assumptions = AssumptionsLine(result.inputs, currencySymbol, seps, texts);
    r.npvHeading = QCoreApplication::translate("Economics", "NPV");
    r.irrHeading = QCoreApplication::translate("Economics", "IRR");
    r.paybackHeading = QCoreApplication::translate("Economics", "Disc. Payback");
    // The outer loop sets the order, which is the savings rows' order. A savings line with no
    // matching method adds no row, and every method that matches adds one.
    for (const SavingsLine &line : view.savingsRows) {
        for (const MethodEconomics &m : result.methods) {
            if (m.method != line.method)
                continue;
            const MethodEconomicsText t = EconomicsTextOf(m, currencySymbol, seps, texts);
            r.rows.append({line.name, t.npv, t.irr, t.irrRed, t.discountedPayback, t.paybackRed});
        }
    }
    return r;
}

void AppendEconomicsBlock(ReportDocument &report, const ReportEconomics &e, const QString &dutySourceNote)
{
    const double width = NameWidth + NpvWidth + IrrWidth + PaybackWidth;
    const double npvX = Left + NameWidth;
    const double irrX = npvX + NpvWidth;
    const double paybackX = irrX + IrrWidth;
    // Rows beyond MaxRows are dropped and never drawn.
    const int rows = std::min<int>(MaxRows, e.rows.size());
    // Only CR LF counts as a line break here, so a note of two lines joined by CR LF counts as 2.
    const qsizetype noteLines = dutySourceNote.isEmpty() ? 0 : dutySourceNote.count(QStringLiteral("\r\n")) + 1;
    // Title, assumptions, headings and the rows, under the note when there is one.
    Lines lines;
    // With a two-line note and five rows, the pitch is min(3, 24.4 / 10) = 2.44 mm and the font is
    // 7.5 × 2.44 / 3 ≈ 6.1 pt. Without a note it stays at 3 mm and 7.5 pt.
    lines.pitch = std::min(RowPitch, (Bottom - Top) / double(noteLines + 3 + rows));
    lines.fontPt = FontPt * lines.pitch / RowPitch;
    double top = Top;
    if (noteLines > 0) {
        ReportElement note = text(QStringLiteral("DUTY_SOURCE"), Left, top, width, dutySourceNote, false, lines);
        // The note's box is as tall as all its lines, so the title starts right below its last
        // line.
        note.box.setHeight(lines.pitch * double(noteLines));
        top += note.box.height();
        report.append(note);
    }
    report.append(text(QStringLiteral("ECON_TITLE"), Left, top, width, e.title, true, lines));
    report.append(
        text(QStringLiteral("ECON_ASSUMPTIONS"), Left, top + lines.pitch, width, e.assumptions, false, lines));
    const double head = top + 2 * lines.pitch;
    report.append(
        text(QStringLiteral("ECON_NPV"), npvX, head, NpvWidth, e.npvHeading, true, lines, ReportAlign::Right));
    report.append(
        text(QStringLiteral("ECON_IRR"), irrX, head, IrrWidth, e.irrHeading, true, lines, ReportAlign::Right));
    report.append(text(QStringLiteral("ECON_PAYBACK"), paybackX, head, PaybackWidth, e.paybackHeading, true, lines,
                       ReportAlign::Right));
    for (int i = 0; i < rows; ++i) {
        const ReportEconomicsRow &row = e.rows[i];
        // Row i sits i + 1 pitches below the headings, so the first row is directly under them.
        const double y = head + (i + 1) * lines.pitch;
        // The row number is padded to two digits, so the first row is named ECON_01_NAME.
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        report.append(text(QStringLiteral("ECON_%1_NAME").arg(n), Left, y, NameWidth, row.name, false, lines));
        report.append(
            text(QStringLiteral("ECON_%1_NPV").arg(n), npvX, y, NpvWidth, row.npv, false, lines, ReportAlign::Right));
        ReportElement irr =
            text(QStringLiteral("ECON_%1_IRR").arg(n), irrX, y, IrrWidth, row.irr, false, lines, ReportAlign::Right);
        // The red flag colours only its own IRR or payback cell, and the rest of the row stays
        // black.
        if (row.irrRed)
            irr.colour = Qt::red;
        report.append(irr);
        ReportElement payback = text(QStringLiteral("ECON_%1_PAYBACK").arg(n), paybackX, y, PaybackWidth, row.payback,
                                     false, lines, ReportAlign::Right);
        if (row.paybackRed)
            payback.colour = Qt::red;
        report.append(payback);
    }
}
