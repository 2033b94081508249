/*
 * Builds the energy report's element list from the constant Layout table. Each LayoutRow becomes
 * one element, or a family of elements stepping downwards by step mm. Its Style bits turn into the
 * element's flags, its Colour into a QColor, and its defaults into the starting texts. A growing
 * element also gets its room from Rooms by name prefix. EnergyReportTemplate builds the list once
 * in a function-local static and hands out a const reference for callers to copy.
 */
#include "core/reports/ReportTemplate.h"

#include <QLatin1StringView>

namespace {

// Bits that a row combines with "|". BuildTemplate turns each bit into one ReportElement flag,
// except Right and Centre, which pick the alignment (Right wins if both are set), and Thick, which
// picks a 2 px line width over 1 px.
enum Style : unsigned {
    Plain = 0,
    Bold = 1,
    Underline = 2,
    Right = 4,
    Centre = 8,
    Grows = 16,
    Centred = 32,
    OwnSize = 64,
    WhiteFill = 128,
    Thick = 256, // a 2 px line
};

// Turned into a QColor by ColourOf.
enum class Colour { Black, Blue, Silver };

// One row of the layout: a single element, or a family whose names (blank-separated) stand step mm apart,
// downwards, and whose defaults ("|"-separated) go one to each name, or one to all.
struct LayoutRow
{
    ReportKind kind;
    int page;
    // Split at blanks with empty parts skipped, so a run of blanks, as in the long family names
    // spliced from two literals, never makes a nameless element.
    const char *names;
    // Every name in a row shares left, width and height; only the top moves. The i-th name sits at
    // top + step × i, so FLD03 (i = 2) lands at 108.47 + 2 × 6 = 120.47 mm. A single element has
    // step 0.
    double left, top, width, height, step;
    double pt;
    // An OR of Style bits.
    unsigned style;
    Colour colour;
    // Split at "|". When the count matches the names, each name takes its own default. Otherwise
    // every name takes the first, which is why the five COMPARE_SYSTEM_0nS elements all start as
    // "No Speed Control:".
    const char *defaults;
};

// Short aliases that keep each table row on one or two lines.
constexpr ReportKind T = ReportKind::Text;
constexpr ReportKind R = ReportKind::Rectangle;
constexpr ReportKind L = ReportKind::Line;
constexpr ReportKind P = ReportKind::Picture;
constexpr Colour K = Colour::Black;

// Ten labels for families of ten names, so each of those elements takes its own label rather than
// all taking "100%".
#define FLOW_LABELS "100%|90%|80%|70%|60%|50%|40%|30%|20%|10%"
// Shared by the footers of both pages, Memo3 and Memo1.
#define DISCLAIMER                                                                                                     \
    "This Energy Estimation is based on available data, we assume no responsibility for the accuracy of the "          \
    "supplied data on this report."

// clang-format off
constexpr LayoutRow Layout[] = {
    // Page 1
    {P, 1, "COMPANY_LOGO_FIELD", 3, 2, 65.86, 21.33, 0, 10, Plain, K, ""},
    {P, 1, "MAIN_LOGO", 139, 2, 55.56, 21.17, 0, 10, OwnSize, K, ""},
    {T, 1, "COMPANY_INFO_FIELD", 3, 23, 66, 29, 0, 10, Plain, K, "Company"},
    {T, 1, "TO_Field", 3, 56, 9, 5, 0, 10, Bold | Grows, K, "To:"},
    {R, 1, "SHAPE2", 13.24, 56, 72, 30, 0, 10, Plain, Colour::Silver, ""},
    {T, 1, "PREPARED_BY_FIELD", 93, 56, 24, 5, 0, 10, Bold | Grows, K, "Prepared by:"},
    {R, 1, "PREPARED_BY_SHAPE", 118.59, 56, 72, 30, 0, 10, Plain, Colour::Silver, ""},
    {T, 1, "CUSTOMER_INFO_FIELD", 13.97, 57, 70, 28, 0, 10, Plain, K, ""},
    {T, 1, "PREPBY_INFO_FIELD", 119.59, 57, 70, 28, 0, 10, Plain, K, ""},
    {T, 1, "APPLICATION_TYPE", 2, 88, 37, 5, 0, 12, Bold, K, "Fan Application"},
    {T, 1, "PROJECTNM01", 91, 88, 25, 5, 0, 10, Bold | Right | Grows, K, "Project Name:"},
    {T, 1, "PROJECT_NO_FIELD", 117, 88, 32, 5, 0, 10, Bold | Grows, K, "-"},
    {R, 1, "FRAME1", 0.5, 94, 194.5, 148, 0, 10, WhiteFill, K, ""},
    {T, 1, "LBLAH01", 2, 95.47, 58, 5, 0, 10, Bold | Grows, K, "Total Annual Hours of Operation: "},
    {T, 1, "HOURS_OF_OPERATION", 61, 95.47, 22, 5, 0, 10, Grows, K, "8736 Hours"},
    {T, 1, "HDR04", 103, 95.47, 76, 5, 0, 10, Bold | Underline, K, "Duty Cycle"},
    {T, 1, "HDR01", 2, 101.47, 89, 5, 0, 10, Bold | Underline, K, "Operation / Motor / VFD Data"},
    {T, 1, "HDR05", 103, 102.47, 19, 5, 0, 10, Bold | Underline | Right, K, "% Flow"},
    {T, 1, "HDR06", 128, 102.47, 21, 5, 0, 10, Bold | Underline | Right, K, "Time (Hrs)"},
    {T, 1, "HDR07", 156, 102.47, 16, 5, 0, 10, Bold | Underline | Right, K, "Time (%)"},
    {T, 1, "FLD01 FLD02 FLD03 FLD04 FLD05 FLD06", 2, 108.47, 51, 5, 6, 10, Plain, K,
     "Cost per kWh:|Motor Power:|Motor Efficiency:|Drive Efficiency:|Power Company Incentive:|"
     "Variable Frequency Drive Cost:"},
    {T, 1, "KWHR_FIELD MTRHP_FIELD MTREFF_FIELD VFDEFF_FIELD INCENTIVE_FIELD VFDCOST_FIELD", 54, 108.47, 24, 5, 6, 10,
     Right, K, "$ 0,000"},
    {T, 1, "Memo17 Memo18 Memo19 Memo20 Memo21 Memo22 Memo23 Memo24 Memo25 Memo26", 111, 109.47, 11, 5, 5, 10, Right,
     K, FLOW_LABELS},
    {T, 1, "TIMEH_100 TIMEH_90 TIMEH_80 TIMEH_70 TIMEH_60 TIMEH_50 TIMEH_40 TIMEH_30 TIMEH_20 TIMEH_10", 138, 109.47,
     11, 5, 5, 10, Right | Grows, K, FLOW_LABELS},
    {T, 1, "TIMEP_100 TIMEP_90 TIMEP_80 TIMEP_70 TIMEP_60 TIMEP_50 TIMEP_40 TIMEP_30 TIMEP_20 TIMEP_10", 160, 109.47,
     11, 5, 5, 10, Right, K, FLOW_LABELS},
    {T, 1, "HDR02", 2, 145.47, 76, 5, 0, 10, Bold | Underline, K, "Annual Energy Cost per Control Method"},
    {T, 1, "COMPARE_SYSTEM_01 COMPARE_SYSTEM_02 COMPARE_SYSTEM_03 COMPARE_SYSTEM_04 COMPARE_SYSTEM_05 "
           "COMPARE_SYSTEM_06", 2, 153.47, 51, 5, 5, 10, Plain, K,
     "No Speed Control:|Variable Frequency Drive:|Outlet Damper Control:|Inlet Vane Control:|Custom Control 1:|"
     "Custom Control 2:"},
    {T, 1, "COMPARE_SYSTEM_01C COMPARE_SYSTEM_02C COMPARE_SYSTEM_03C COMPARE_SYSTEM_04C COMPARE_SYSTEM_05C "
           "COMPARE_SYSTEM_06C", 54, 153.47, 24, 5, 5, 10, Right, K, "$ 0,000"},
    {L, 1, "LINER1", 2, 184.5, 192, 0, 0, 10, Thick, K, ""},
    {L, 1, "LINER2", 2, 184.5, 0, 45.5, 0, 10, Thick, K, ""},
    {L, 1, "LINER4", 194, 184.5, 0, 45.5, 0, 10, Thick, K, ""},
    {T, 1, "HDR03", 3, 187, 81, 6, 0, 12, Bold, Colour::Blue, "Annual Savings VFD Versus:"},
    {T, 1, "Memo2", 88, 193, 29, 9, 0, 10, Bold | Right, K, "Energy\r\nSavings (kWh)"},
    {T, 1, "CFP_WEIGHT1", 122.5, 193, 16, 9, 0, 10, Bold | Right, K, "CO2 \r\nSavings"},
    {T, 1, "HDR08", 158, 193, 29, 9, 0, 10, Bold | Right, K, "Payback Time\r\nVFD"},
    {T, 1, "Memo14", 3, 197, 29, 5, 0, 10, Bold, K, "Control Method"},
    {T, 1, "Memo15", 55, 197, 29, 5, 0, 10, Bold | Right, K, "Cost Savings"},
    {T, 1, "CFP_WEIGHT", 138.5, 197, 13, 5, 0, 10, Bold | Right, K, "(Lbs)"},
    {L, 1, "LINER5", 2, 203, 192, 0, 0, 10, Thick, K, ""},
    {L, 1, "LINER6", 53, 203, 0, 27, 0, 10, Plain, K, ""},
    {L, 1, "LINER7", 86, 203, 0, 27, 0, 10, Plain, K, ""},
    {L, 1, "LINER8", 120, 203, 0, 27, 0, 10, Plain, K, ""},
    {L, 1, "LINER9", 155, 203, 0, 27, 0, 10, Plain, K, ""},
    {T, 1, "COMPARE_SYSTEM_01S COMPARE_SYSTEM_02S COMPARE_SYSTEM_03S COMPARE_SYSTEM_04S COMPARE_SYSTEM_05S", 3, 204,
     47, 5, 5, 10, Grows, K, "No Speed Control:"},
    {T, 1, "COMPARE_SYSTEM_01CS COMPARE_SYSTEM_02CS COMPARE_SYSTEM_03CS COMPARE_SYSTEM_04CS COMPARE_SYSTEM_05CS", 55,
     204, 29, 5, 5, 10, Right, K, "$ 0,000"},
    {T, 1, "ENERGY_01CS ENERGY_02CS ENERGY_03CS ENERGY_04CS ENERGY_05CS", 88, 204, 29, 5, 5, 10, Right, K, "$ 0,000"},
    {T, 1, "ENERGY_01CFP ENERGY_02CFP ENERGY_03CFP ENERGY_04CFP ENERGY_05CFP", 122.5, 204, 29, 5, 5, 10, Right, K,
     "$ 0,000"},
    {T, 1, "SYSTEM_01_PAYBACK SYSTEM_02_PAYBACK SYSTEM_03_PAYBACK SYSTEM_04_PAYBACK SYSTEM_05_PAYBACK", 158, 204, 29,
     5, 5, 10, Right, K, "$ 0,000"},
    {L, 1, "LINER3", 2, 230, 192, 0, 0, 10, Thick, K, ""},
    {T, 1, "HDR09", 2, 230.47, 26, 5, 0, 8, Plain, K, "Includes Incentive"},
    {T, 1, "CO2SAVINGSLABEL", 2, 236, 192, 5, 0, 8, Plain, K, "Includes Company Incentive"},
    {T, 1, "PRINT_TITLE_FIELD", 32.95, 243, 130, 5, 0, 10, Bold | Centre | Grows | Centred, K, "Filename"},
    {T, 1, "Memo5", 168, 243, 15.13, 6, 0, 10, Right, K, "Page:"},
    {T, 1, "Memo4", 184.76, 243, 9.2, 6, 0, 10, Plain, K, "1/2"},
    {T, 1, "Memo3", 1.95, 249, 192, 4, 0, 8, Centre | Grows | Centred, K, DISCLAIMER},
    // Page 2
    {R, 2, "FRAME2", 0, 1, 196, 241, 0, 10, WhiteFill, K, ""},
    {P, 2, "ENERGY_PICTURE1", 4, 2, 180.86, 75.5, 0, 10, Plain, K, ""},
    {P, 2, "ENERGY_PICTURE2", 4, 78, 180.86, 75.5, 0, 10, Plain, K, ""},
    {P, 2, "ENERGY_PICTURE3", 4, 154, 180.86, 75.5, 0, 10, Plain, K, ""},
    {T, 2, "PRINT_TITLE_FIELD2", 32.95, 243, 130, 5, 0, 10, Bold | Centre | Grows | Centred, K, "Filename"},
    {T, 2, "PAGELBL02", 168, 243, 15.13, 6, 0, 10, Right, K, "Page:"},
    {T, 2, "Memo32", 184.8, 243, 9.2, 6, 0, 10, Plain, K, "2/2"},
    {T, 2, "Memo1", 1.95, 249, 192, 4, 0, 8, Centre | Grows | Centred, K, DISCLAIMER},
};
// clang-format on

// How wide a growing box may become before it meets its neighbour or the frame; a centred title stays clear of
// "Page:" at 168 mm.
struct Room
{
    // The first entry in Rooms whose prefix matches wins. That makes the order matter:
    // "PRINT_TITLE_FIELD" also covers PRINT_TITLE_FIELD2, and "COMPARE_SYSTEM_0" covers every
    // COMPARE_SYSTEM family.
    const char *prefix; // every element whose name starts so
    // The widest the box may become, in mm.
    double mm;
};
// Only elements with the Grows bit ever look here.
constexpr Room Rooms[] = {
    {"TO_Field", 10},
    {"PREPARED_BY_FIELD", 25.5},
    {"PROJECTNM01", 25.5},
    {"PROJECT_NO_FIELD", 77},
    {"LBLAH01", 58.5},
    {"HOURS_OF_OPERATION", 41.5},
    {"TIMEH_", 21.5},
    {"COMPARE_SYSTEM_0", 49.5},
    {"PRINT_TITLE_FIELD", 140},
    {"Memo3", 192},
    {"Memo1", 192},
};

// A linear scan in table order. It returns 0 when no prefix matches, and the text fitting takes 0
// as no room entry, letting the box run to the right edge of the printable area.
double RoomOf(const QString &name)
{
    for (const Room &room : Rooms)
        if (name.startsWith(QLatin1String(room.prefix)))
            return room.mm;
    return 0;
}

// Black, and any value without its own case, falls out of the switch to Qt::black.
QColor ColourOf(Colour c)
{
    switch (c) {
    case Colour::Blue:
        return Qt::blue;
    case Colour::Silver:
        return QColor(0xC0, 0xC0, 0xC0);
    case Colour::Black:
        break;
    }
    return Qt::black;
}

// Walks Layout in order, so elements come out in table order: page 1 first, and within a page in
// the order the rows list them.
ReportDocument BuildTemplate()
{
    ReportDocument doc;
    for (const LayoutRow &row : Layout) {
        const QStringList names = QString::fromLatin1(row.names).split(u' ', Qt::SkipEmptyParts);
        const QStringList defaults = QString::fromLatin1(row.defaults).split(u'|');
        for (int i = 0; i < names.size(); ++i) {
            ReportElement e;
            e.name = names[i];
            e.kind = row.kind;
            e.page = row.page;
            // The step offset is what spreads a family down the page; height never changes with i.
            e.box = QRectF(row.left, row.top + row.step * i, row.width, row.height);
            e.fontPt = row.pt;
            e.bold = row.style & Bold;
            e.underline = row.style & Underline;
            e.colour = ColourOf(row.colour);
            e.whiteFill = row.style & WhiteFill;
            // A line is 1 px unless its row has the Thick bit.
            e.lineWidthPx = (row.style & Thick) ? 2 : 1;
            // Right is tested first, so a row with both Right and Centre is right-aligned.
            e.align = (row.style & Right)    ? ReportAlign::Right
                      : (row.style & Centre) ? ReportAlign::Centre
                                             : ReportAlign::Left;
            e.grows = row.style & Grows;
            e.centred = row.style & Centred;
            e.ownSize = row.style & OwnSize;
            // roomMm is set only for growing boxes, since the text fitting reads it only for them.
            if (e.grows)
                e.roomMm = RoomOf(e.name);
            // Splitting an empty defaults string yields one empty entry, so first() always has an
            // element. Rows with "" start with empty text, which the RTF writer and the text
            // fitting both skip.
            e.text = defaults.size() == names.size() ? defaults[i] : defaults.first();
            doc.append(e);
        }
    }
    return doc;
}

} // namespace

// The static is built on the first call; later calls return the same list.
const ReportDocument &EnergyReportTemplate()
{
    static const ReportDocument doc = BuildTemplate();
    return doc;
}
