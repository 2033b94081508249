/*
 * Fills a copy of the report template with a project's figures. Each element is looked up by its
 * name in a table of content rules that is built once, and its rule writes text, visibility or a
 * picture taken from ReportInputs. EnergyReportBeforePrint applies the rules to every element,
 * then adds either the economics block or a single duty-source note, and finally fits every text
 * to its box. An element named among the translated fixed texts takes that text first, so a rule
 * for the same name replaces it. The helpers format hours, prices, money and the carbon sentence
 * for the rules.
 */
#include "core/reports/EnergyReportBeforePrint.h"

#include "core/engine/ComputeEstimate.h"
#include "core/reports/ReportInputs.h"
#include "core/reports/ReportTextFit.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Rule = std::function<void(ReportElement &, const ReportInputs &)>;

// Carriage return and line feed end each line of the customer block.
const QString LineBreak = QStringLiteral("\r\n");

// The hours the estimate used, so that hours, costs and the hours chart agree (24 × 7 × 52 is a full year).
int OperatingHours(const ReportInputs &in)
{
    return AnnualHoursFor(in.hoursPerDay, in.daysPerWeek, in.weeksPerYear);
}

// A price shows as many decimals as it has, two to four: 12.5 cents is 0.125, not a rounded 0.13 that no
// figure of the report uses.
int PriceDecimals(double price)
{
    // Tries two decimals, then three; the first at which the scaled price is whole wins, and four
    // is the fallback. For example, 0.125 × 100 = 12.5 is not whole, but 0.125 × 1000 = 125 is, so
    // 3.
    for (int d = 2; d < 4; ++d) {
        const double scaled = std::abs(price) * std::pow(10.0, d);
        // The tolerance grows with the scaled value, so large prices are judged by a relative
        // margin rather than an absolute one.
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            return d;
    }
    return 4;
}

QString Money(const ReportInputs &in, int decimals, double x)
{
    // Result is the currency symbol, a space, then the number grouped with the project's
    // separators.
    QString text = in.currencySymbol + u' ';
    AppendGrouped(text, decimals, x, in.seps);
    return text;
}

// Both text and visibility are carried over, so a label hidden on the results page stays hidden in
// the report.
void Copy(ReportElement &e, const ReportLabel &label)
{
    e.text = label.text;
    e.visible = label.visible;
}

QString CarbonSentence(const ReportInputs &in, bool *known)
{
    *known = in.carbonMode.has_value();
    if (!*known)
        return QString();
    // A user-defined fuel shows the project's own title; any other fuel shows its translated name,
    // indexed by UnitCode.
    const QString fuel =
        in.carbonMode == CarbonFuel::UserDefined ? in.carbonTitle : in.texts.fuels[UnitCode(*in.carbonMode)];
    const QString weight = in.texts.weights[UnitCode(in.carbonWeightUnit)];
    QString s = in.texts.carbonSentenceStart + u' ' + fuel + in.texts.carbonAt;
    // The factor for the chosen fuel is printed with three decimals, followed by the weight unit
    // and the per-kWh text.
    AppendGrouped(s, 3, in.carbonFactors.forFuel(*in.carbonMode), in.seps);
    return s + u' ' + weight + in.texts.carbonPerKWh;
}

// A chart shows only when there is one; none hides the element, silently.
void ShowChart(ReportElement &e, const ReportChartPtr &chart)
{
    // The picture is cleared first, so no raster or vector drawing from the template shows beside
    // or instead of the chart.
    e.picture = {};
    e.visible = chart != nullptr;
    if (e.visible)
        e.picture.chart = chart;
}

QString Row(int n)
{
    // Zero-padded to two digits: 1 gives "01", 10 gives "10".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QHash<QString, Rule> BuildRules()
{
    QHash<QString, Rule> rules;
    // Registers a rule that takes the translated caption stored under key; when the key is
    // missing, the element keeps its current text.
    auto caption = [&rules](const QString &element, const QString &key) {
        rules.insert(element, [key](ReportElement &e, const ReportInputs &in) {
            e.text = in.texts.captions.value(key, e.text);
        });
    };

    rules.insert(QStringLiteral("COMPANY_LOGO_FIELD"), [](ReportElement &e, const ReportInputs &in) {
        // Without a custom logo the picture stays empty and the visibility is left as it was; with
        // one, the element shows only if the logo image is not null.
        e.picture = {};
        if (!in.useCustomLogo)
            return;
        e.visible = !in.logo.isNull();
        e.picture.raster = in.logo;
    });
    rules.insert(QStringLiteral("MAIN_LOGO"), [](ReportElement &e, const ReportInputs &in) {
        e.visible = in.showReportTitle;
        // The title picture is read once by ReportTitlePicture and shared on every production.
        e.picture.svg = ReportTitlePicture();
    });
    rules.insert(QStringLiteral("COMPANY_INFO_FIELD"),
                 [](ReportElement &e, const ReportInputs &in) { e.text = in.companyInfo; });
    rules.insert(QStringLiteral("PREPBY_INFO_FIELD"),
                 [](ReportElement &e, const ReportInputs &in) { e.text = in.preparedBy; });
    rules.insert(QStringLiteral("TO_Field"),
                 [](ReportElement &e, const ReportInputs &in) { e.visible = in.showCustomerInfo; });
    rules.insert(QStringLiteral("CUSTOMER_INFO_FIELD"), [](ReportElement &e, const ReportInputs &in) {
        // With customer info off, the block is emptied rather than hidden.
        e.text = in.showCustomerInfo ? CustomerBlock(in) : QString();
    });
    rules.insert(QStringLiteral("APPLICATION_TYPE"), [](ReportElement &e, const ReportInputs &in) {
        e.text = in.application == Application::Pump ? in.texts.pumpApplication : in.texts.fanApplication;
    });

    caption(QStringLiteral("PROJECTNM01"), QStringLiteral("PROJECTNM01A"));
    caption(QStringLiteral("LBLAH01"), QStringLiteral("LBLAH01A"));
    caption(QStringLiteral("PAGELBL02"), QStringLiteral("PAGELBL01A"));
    // FLD01 to FLD06 and HDR01 to HDR09 each take the caption named with an A suffix, for example
    // FLD03 reads FLD03A.
    for (int k = 1; k <= 6; ++k)
        caption(QStringLiteral("FLD") + Row(k), QStringLiteral("FLD") + Row(k) + u'A');
    for (int k = 1; k <= 9; ++k)
        caption(QStringLiteral("HDR") + Row(k), QStringLiteral("HDR") + Row(k) + u'A');

    rules.insert(QStringLiteral("PROJECT_NO_FIELD"),
                 [](ReportElement &e, const ReportInputs &in) { e.text = in.customer.projectName; });
    rules.insert(QStringLiteral("HOURS_OF_OPERATION"), [](ReportElement &e, const ReportInputs &in) {
        // Whole hours with grouping, then the translated hours suffix.
        e.text = FormatGrouped(0, OperatingHours(in), in.seps) + in.texts.hours;
    });
    rules.insert(QStringLiteral("KWHR_FIELD"), [](ReportElement &e, const ReportInputs &in) {
        // The price keeps its own decimals, so 0.125 prints as three decimals after the currency
        // symbol.
        e.text = Money(in, PriceDecimals(in.pricePerKWh), in.pricePerKWh);
    });
    rules.insert(QStringLiteral("MTRHP_FIELD"), [](ReportElement &e, const ReportInputs &in) {
        e.text = FormatGrouped(1, in.motorPower, in.seps) + u' ' + in.powerLabel;
    });
    rules.insert(QStringLiteral("MTREFF_FIELD"), [](ReportElement &e, const ReportInputs &in) {
        // Efficiencies are held as fractions; 0.935 prints as "93.5 %".
        e.text = FormatGrouped(1, in.motorEfficiency * 100, in.seps) + QLatin1String(" %");
    });
    rules.insert(QStringLiteral("VFDEFF_FIELD"), [](ReportElement &e, const ReportInputs &in) {
        e.text = FormatGrouped(1, in.driveEfficiency * 100, in.seps) + QLatin1String(" %");
    });
    rules.insert(QStringLiteral("INCENTIVE_FIELD"), [](ReportElement &e, const ReportInputs &in) {
        e.text = FormatGrouped(1, in.companyIncentive, in.seps) + u' ' + in.incentiveLabel;
    });
    rules.insert(QStringLiteral("VFDCOST_FIELD"),
                 [](ReportElement &e, const ReportInputs &in) { e.text = Money(in, 0, in.vfdCost); });

    // Ten duty rows, named by flow from 100 down to 10: j = 0 is TIMEH_100 and j = 9 is TIMEH_10.
    for (int j = 0; j < 10; ++j) {
        const QString flow = QString::number(100 - 10 * j);
        rules.insert(QStringLiteral("TIMEH_") + flow, [j](ReportElement &e, const ReportInputs &in) {
            // Hours at a flow are the yearly hours times its duty percentage: 8736 h × 20 % gives
            // 1747.2 h.
            e.text = FormatGrouped(1, OperatingHours(in) * double(in.duty[j]) / 100, in.seps) + in.texts.hrs;
        });
        rules.insert(QStringLiteral("TIMEP_") + flow, [j](ReportElement &e, const ReportInputs &in) {
            e.text = FormatGrouped(0, in.duty[j], in.seps) + QLatin1String(" %");
        });
    }

    // The two result tables mirror the results page's labels, row for row.
    for (int n = 0; n < 6; ++n) {
        // Six cost rows: COMPARE_SYSTEM_01 to 06 carry the method's name plus a colon, and the C
        // suffix carries its value.
        const QString base = QStringLiteral("COMPARE_SYSTEM_") + Row(n + 1);
        rules.insert(base, [n](ReportElement &e, const ReportInputs &in) {
            Copy(e, in.costNames[n]);
            e.text += in.texts.rowColon;
        });
        rules.insert(base + u'C', [n](ReportElement &e, const ReportInputs &in) { Copy(e, in.costValues[n]); });
    }
    rules.insert(QStringLiteral("CFP_WEIGHT"),
                 [](ReportElement &e, const ReportInputs &in) { e.text = in.weightLabel; });
    for (int n = 0; n < 5; ++n) {
        const QString row = Row(n + 1);
        // Five savings rows per method: S is the name, CS the cost saving, then the energy, carbon
        // and payback cells of the same row.
        rules.insert(QStringLiteral("COMPARE_SYSTEM_") + row + u'S', [n](ReportElement &e, const ReportInputs &in) {
            Copy(e, in.savings[n].name);
            e.text += in.texts.rowColon;
        });
        rules.insert(QStringLiteral("COMPARE_SYSTEM_") + row + QLatin1String("CS"),
                     [n](ReportElement &e, const ReportInputs &in) { Copy(e, in.savings[n].cost); });
        // Energy and CO2 follow the cost-savings label's visibility, not their own.
        rules.insert(QStringLiteral("ENERGY_") + row + QLatin1String("CS"),
                     [n](ReportElement &e, const ReportInputs &in) {
                         e.text = in.savings[n].energy.text;
                         e.visible = in.savings[n].cost.visible;
                     });
        rules.insert(QStringLiteral("ENERGY_") + row + QLatin1String("CFP"),
                     [n](ReportElement &e, const ReportInputs &in) {
                         e.text = in.savings[n].carbon.text;
                         e.visible = in.savings[n].cost.visible;
                     });
        rules.insert(QStringLiteral("SYSTEM_") + row + QLatin1String("_PAYBACK"),
                     [n](ReportElement &e, const ReportInputs &in) { Copy(e, in.savings[n].payback); });
    }

    rules.insert(QStringLiteral("CO2SAVINGSLABEL"), [](ReportElement &e, const ReportInputs &in) {
        bool known = false;
        const QString sentence = CarbonSentence(in, &known);
        // The sentence replaces the text only when a carbon mode is set; otherwise the template or
        // fixed text stays.
        if (known)
            e.text = sentence;
    });

    // A single shared rule shows or hides every frame and rule line together.
    const Rule frame = [](ReportElement &e, const ReportInputs &in) {
        e.visible = !in.hideReportFrames;
    };
    for (const char *name :
         {"FRAME1", "FRAME2", "LINER1", "LINER2", "LINER3", "LINER4", "LINER5", "LINER6", "LINER7", "LINER8", "LINER9"})
        rules.insert(QString::fromLatin1(name), frame);

    const Rule title = [](ReportElement &e, const ReportInputs &in) {
        e.text = in.productTitle;
    };
    // Both title fields print the same product title.
    rules.insert(QStringLiteral("PRINT_TITLE_FIELD"), title);
    rules.insert(QStringLiteral("PRINT_TITLE_FIELD2"), title);

    // ENERGY_PICTURE1 to 3 take charts[0] to charts[2], in the order ReportCharts builds them.
    for (int i = 0; i < 3; ++i)
        rules.insert(QStringLiteral("ENERGY_PICTURE%1").arg(i + 1),
                     [i](ReportElement &e, const ReportInputs &in) { ShowChart(e, in.charts[i]); });
    return rules;
}

} // namespace

const QByteArray &ReportTitlePicture()
{
    // Read from the Qt resource on the first call only; if it cannot be opened, the empty array is
    // kept and returned on every later call too.
    static const QByteArray svg = [] {
        QFile file(QStringLiteral(":/report/MAIN_LOGO.svg"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return svg;
}

QString CustomerBlock(const ReportInputs &in)
{
    const ReportCustomer &c = in.customer;
    QString block;
    // Appends only non-empty texts, so absent items leave no blank lines.
    auto line = [&block](const QString &text) {
        if (!text.isEmpty())
            block += text + LineBreak;
    };
    line(c.company);
    // A title is only printed in front of a name; a title without a name is dropped.
    if (!c.name.isEmpty())
        line(c.title.isEmpty() ? c.name : c.title + u' ' + c.name);
    line(c.address);
    line(c.cityStateZip);
    line(c.country);
    // Telephone and fax share one line when both are present; otherwise whichever one exists gets
    // its own line.
    if (!c.telephone.isEmpty() && !c.fax.isEmpty())
        line(in.texts.telephone + c.telephone + QLatin1String(" / ") + in.texts.fax + c.fax);
    else if (!c.telephone.isEmpty())
        line(in.texts.telephone + c.telephone);
    else if (!c.fax.isEmpty())
        line(in.texts.fax + c.fax);
    return block;
}

void ApplyContentRule(ReportElement &element, const ReportInputs &inputs)
{
    // The rule table is built on the first call and reused for every element after that.
    static const QHash<QString, Rule> rules = BuildRules();
    // The fixed text goes in before the rule runs, so the rule can overwrite it; an element with
    // neither keeps its template text.
    const auto fixed = inputs.texts.fixed.constFind(element.name);
    if (fixed != inputs.texts.fixed.constEnd())
        element.text = *fixed;
    const auto rule = rules.constFind(element.name);
    if (rule != rules.constEnd())
        (*rule)(element, inputs);
}

ReportDocument EnergyReportBeforePrint(const ReportDocument &layout, const ReportInputs &inputs)
{
    // Works on a copy, so the template passed in is left unchanged and can be used again.
    ReportDocument report = layout;
    for (ReportElement &element : report)
        ApplyContentRule(element, inputs);
    // A duty cycle from logged data says so under the duty table; a report without one keeps the template as
    // it is. The economics share that space, and lay the note out with their own lines.
    if (inputs.economics) {
        // With economics on, the duty-source note is handed to the economics block instead of
        // getting its own element.
        AppendEconomicsBlock(report, *inputs.economics, inputs.dutySourceNote);
    } else if (!inputs.dutySourceNote.isEmpty()) {
        ReportElement note;
        note.name = QStringLiteral("DUTY_SOURCE");
        // The note gets a fixed box, 91 wide and 8 high, with an 8 pt font.
        note.box = QRectF(103, 160.5, 91, 8);
        note.fontPt = 8;
        note.text = inputs.dutySourceNote;
        report.append(note);
    }
    // Fitting comes last, so the texts added above are fitted too.
    FitReportTexts(report);
    return report;
}
