/*
 * Tests how the energy report is laid out and filled in: first the fixed template, then the
 * document that EnergyReportBeforePrint makes from that template and a set of ReportInputs. Most
 * tests are data-driven. A row carries a Setup callback that edits inputs built by BaseInputs,
 * Produce runs the fill step, and Element looks up one element by name so its text, visibility or
 * picture can be compared. Other tests build inputs from a computed pump estimate, a missing logo
 * file or hand-made savings cells. They also check that filling never changes the template, so
 * each run starts from the same template.
 */
#include "ReportFixture.h"
#include "ScriptedPrompter.h"
#include "core/engine/ComputeEstimate.h"
#include "core/engine/ResultsRows.h"
#include "core/params/ParameterTable.h"
#include "core/reports/EnergyReportBeforePrint.h"
#include "core/reports/ReportInputs.h"
#include "core/reports/ReportTemplate.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using Setup = std::function<void(ReportInputs &)>;
// These declarations let Setup callbacks and ReportCustomer values travel through QTest data
// columns, which store each cell as a QVariant; without them QTest::addColumn and QFETCH would not
// compile for these types.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(ReportCustomer)

namespace {

// A chart of one series, seen as a chart of that kind.
ReportChartPtr Chart(ChartKind kind)
{
    // The series has two points and no extra data; the tests only check whether a chart is
    // present, so its contents only need to make a valid chart.
    ReportChart chart;
    chart.model.series.append(
        ChartSeries{QStringLiteral("Inverter"), 1, Qt::green, true, true, {{10, 5}, {20, 7}}, {}});
    chart.view.kind = kind;
    return std::make_shared<const ReportChart>(chart);
}

// A fan project of 24 × 7 × 52 hours with a 24 % step at full flow and nothing at 90 %.
ReportInputs BaseInputs()
{
    // The values set after StandardReportInputs are the ones the content rows expect: the
    // incentive becomes "25.0 $/HP", the company text keeps its CRLF break, and the second carbon
    // factor, 2.1, appears in the default coal label as "2.100".
    ReportInputs in = StandardReportInputs();
    in.companyIncentive = 25;
    in.customer.projectName = QStringLiteral("Cooling tower 3");
    in.companyInfo = QStringLiteral("Marvolt Drives\r\nRiver Road 1");
    in.preparedBy = QStringLiteral("A. Engineer");
    in.carbonFactors = CarbonFactors{1.0, 2.1, 1.2, 1.7};
    return in;
}

// A null Setup leaves the base inputs as they are, so data rows that use `none` test the report
// the fixture produces by default.
ReportDocument Produce(const Setup &setup)
{
    ReportInputs in = BaseInputs();
    if (setup)
        setup(in);
    return EnergyReportBeforePrint(EnergyReportTemplate(), in);
}

// qFatal stops the whole run if a name is not found. A renamed or removed template element
// therefore fails loudly here, and the caller never dereferences a null pointer.
const ReportElement &Element(const ReportDocument &doc, const QString &name)
{
    const ReportElement *e = FindElement(doc, name);
    if (!e)
        qFatal("no element %s", qPrintable(name));
    return *e;
}

// A pump project at the parameters' defaults: no custom curves, so three cost rows and two savings rows.
ResultsView PumpResults()
{
    // The parameter table only needs a prompter to exist; DefineAllParameters fills in every
    // default, so the estimate runs on default pump inputs with no custom curves.
    ScriptedPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    const EstimateInputs inputs = EstimateInputs::FromParameters(table, Separators{});
    ResultsSettings settings;
    // The weight label and carbon figures in the results come from these factors, not from the
    // ones in BaseInputs, so the report must show whatever the view carries.
    settings.factors = CarbonFactors{1.0, 0.705, 0.419, 0.55};
    EnergyEstimate estimate;
    ComputeEstimate(estimate, Application::Pump, inputs, WorkingCurves::AfterStartup(), 0.7457, settings.seps);
    return BuildResults(estimate.of(Application::Pump), Application::Pump, settings);
}

} // namespace

// Each private slot is a QTest case, and a slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
class TestReportContent : public QObject
{
    Q_OBJECT

private slots:
    // Checks three rules for every template element: its name is unique, its page lies between 1
    // and ReportPageCount, and it starts visible. It then pins the element count of each page, 122
    // on page 1 and 8 on page 2. Adding or removing a template element means changing these
    // counts.
    void templateNamesAreUniqueAndPagesComplete()
    {
        const ReportDocument &doc = EnergyReportTemplate();
        QSet<QString> names;
        // Each page's count is stored at page minus one, which is why the page range is checked
        // just before the increment.
        int perPage[ReportPageCount] = {};
        for (const ReportElement &e : doc) {
            QVERIFY2(!names.contains(e.name), qPrintable(e.name));
            names.insert(e.name);
            QVERIFY(e.page >= 1 && e.page <= ReportPageCount);
            ++perPage[e.page - 1];
            QVERIFY2(e.visible, qPrintable(e.name));
        }
        QCOMPARE(perPage[0], 122);
        QCOMPARE(perPage[1], 8);
    }

    void templateElement_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<double>("pt");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("grows");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QString>("text");
        // The alignment is stored as an int, so a plain int column can carry it and be compared
        // with the element's enum cast to int.
        const int left = int(ReportAlign::Left), right = int(ReportAlign::Right), centre = int(ReportAlign::Centre);
        // Each row pins one text element's page, box, font size, bold, underline, alignment, its
        // grows and centred flags, and its default text. The rows cover the first and last rows of
        // the main blocks, so a shift in the layout shows up here.
        QTest::newRow("first data row") << "KWHR_FIELD" << 1 << QRectF(54, 108.47, 24, 5) << 10.0 << false << false
                                        << right << false << false << "$ 0,000";
        QTest::newRow("sixth caption row") << "FLD06" << 1 << QRectF(2, 138.47, 51, 5) << 10.0 << false << false << left
                                           << false << false << "Variable Frequency Drive Cost:";
        QTest::newRow("last hours row") << "TIMEH_10" << 1 << QRectF(138, 154.47, 11, 5) << 10.0 << false << false
                                        << right << true << false << "10%";
        QTest::newRow("last flow label") << "Memo26" << 1 << QRectF(111, 154.47, 11, 5) << 10.0 << false << false
                                         << right << false << false << "10%";
        QTest::newRow("sixth cost value") << "COMPARE_SYSTEM_06C" << 1 << QRectF(54, 178.47, 24, 5) << 10.0 << false
                                          << false << right << false << false << "$ 0,000";
        QTest::newRow("fifth payback") << "SYSTEM_05_PAYBACK" << 1 << QRectF(158, 224, 29, 5) << 10.0 << false << false
                                       << right << false << false << "$ 0,000";
        QTest::newRow("duty heading") << "HDR05" << 1 << QRectF(103, 102.47, 19, 5) << 10.0 << true << true << right
                                      << false << false << "% Flow";
        QTest::newRow("savings heading") << "HDR03" << 1 << QRectF(3, 187, 81, 6) << 12.0 << true << false << left
                                         << false << false << "Annual Savings VFD Versus:";
        // The default text holds a CRLF, so this caption takes two lines, which fits its box
        // height of 9 against the usual 5.
        QTest::newRow("two-line heading") << "Memo2" << 1 << QRectF(88, 193, 29, 9) << 10.0 << true << false << right
                                          << false << false << "Energy\r\nSavings (kWh)";
        QTest::newRow("title") << "PRINT_TITLE_FIELD" << 1 << QRectF(32.95, 243, 130, 5) << 10.0 << true << false
                               << centre << true << true << "Filename";
        QTest::newRow("page number") << "Memo32" << 2 << QRectF(184.8, 243, 9.2, 6) << 10.0 << false << false << left
                                     << false << false << "2/2";
        QTest::newRow("footnote page 2")
            << "Memo1" << 2 << QRectF(1.95, 249, 192, 4) << 8.0 << false << false << centre << true << true
            << "This Energy Estimation is based on available data, we assume no responsibility for the accuracy "
               "of the supplied data on this report.";
    }

    // Every element picked here must be a text element. Shapes and pictures have their own fields
    // and are checked in templateShapes.
    void templateElement()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(QRectF, box);
        QFETCH(double, pt);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(int, align);
        QFETCH(bool, grows);
        QFETCH(bool, centred);
        QFETCH(QString, text);
        const ReportElement &e = Element(EnergyReportTemplate(), name);
        QCOMPARE(e.kind, ReportKind::Text);
        QCOMPARE(e.page, page);
        QCOMPARE(e.box, box);
        QCOMPARE(e.fontPt, pt);
        QCOMPARE(e.bold, bold);
        QCOMPARE(e.underline, underline);
        QCOMPARE(int(e.align), align);
        QCOMPARE(e.grows, grows);
        QCOMPARE(e.centred, centred);
        QCOMPARE(e.text, text);
    }

    // Covers the element kinds other than text. It checks the frame's white fill, the grey
    // customer frame, the width of two lines, the blue savings heading, that the main logo keeps
    // its own size, and the chart picture box.
    void templateShapes()
    {
        const ReportDocument &doc = EnergyReportTemplate();
        const ReportElement &frame = Element(doc, QStringLiteral("FRAME1"));
        QCOMPARE(frame.kind, ReportKind::Rectangle);
        QCOMPARE(frame.box, QRectF(0.5, 94, 194.5, 148));
        QVERIFY(frame.whiteFill);
        const ReportElement &shape = Element(doc, QStringLiteral("SHAPE2"));
        QCOMPARE(shape.colour, QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(!shape.whiteFill);
        const ReportElement &separator = Element(doc, QStringLiteral("LINER9"));
        QCOMPARE(separator.kind, ReportKind::Line);
        QCOMPARE(separator.box, QRectF(155, 203, 0, 27));
        QCOMPARE(separator.lineWidthPx, 1.0);
        QCOMPARE(Element(doc, QStringLiteral("LINER4")).lineWidthPx, 2.0);
        QCOMPARE(Element(doc, QStringLiteral("HDR03")).colour, QColor(Qt::blue));
        QVERIFY(Element(doc, QStringLiteral("MAIN_LOGO")).ownSize);
        QCOMPARE(Element(doc, QStringLiteral("ENERGY_PICTURE3")).kind, ReportKind::Picture);
        QCOMPARE(Element(doc, QStringLiteral("ENERGY_PICTURE3")).box, QRectF(4, 154, 180.86, 75.5));
    }

    // Each row gives an optional edit to the base inputs, an element name, and that element's
    // expected text and visibility after the fill step.
    void contentRule_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        const Setup none;
        // Separators take the decimal sign first and the grouping sign second, so this locale
        // prints 12,000 as "12.000" and 0.10 as "0,10".
        const Setup commaLocale = [](ReportInputs &in) {
            in.seps = Separators{u',', u'.'};
        };

        // The hours the estimate used: 24 × 7 × 52 is a full year of 8,760 hours, for the costs and the report.
        QTest::newRow("hours of a full year") << none << "HOURS_OF_OPERATION"
                                              << "8,760 Hours" << true;
        // 8 × 5 × 50 = 2,000 hours. A schedule that is not a full week is reported as the plain
        // product.
        QTest::newRow("hours short week") << Setup([](ReportInputs &in) {
            in.hoursPerDay = 8;
            in.daysPerWeek = 5;
            in.weeksPerYear = 50;
        }) << "HOURS_OF_OPERATION"
                                          << "2,000 Hours" << true;
        // The step hours are shares of the 8,760-hour year: 0.24 × 8,760 = 2,102.4. The same share
        // also appears as "24 %" in TIMEP_100.
        QTest::newRow("24 % as hours") << none << "TIMEH_100"
                                       << "2,102.4 Hrs" << true;
        QTest::newRow("24 % as share") << none << "TIMEP_100"
                                       << "24 %" << true;
        QTest::newRow("0 % as hours") << none << "TIMEH_90"
                                      << "0.0 Hrs" << true;
        QTest::newRow("0 % as share") << none << "TIMEP_90"
                                      << "0 %" << true;
        // 525.6 is 6 % of 8,760, the share the base inputs give the last step.
        QTest::newRow("last step") << none << "TIMEH_10"
                                   << "525.6 Hrs" << true;
        QTest::newRow("price") << none << "KWHR_FIELD"
                               << "$ 0.10" << true;
        // A price shows as many decimals as it has, two to four, so kWh × price gives the report's costs.
        const auto price = [](double perKWh, const char *symbol = "$") {
            return Setup([perKWh, symbol](ReportInputs &in) {
                in.pricePerKWh = perKWh;
                in.currencySymbol = QString::fromUtf8(symbol);
            });
        };
        // Rows cover prices with three decimals (0.125, 0.005) and four (0.0875). A whole price is
        // padded to two decimals, and 0.123456 is rounded to four, giving 0.1235.
        QTest::newRow("12.5 cents") << price(0.125) << "KWHR_FIELD"
                                    << "$ 0.125" << true;
        QTest::newRow("8.75 cents") << price(0.0875, "€") << "KWHR_FIELD"
                                    << "€ 0.0875" << true;
        QTest::newRow("0.5 cents") << price(0.005) << "KWHR_FIELD"
                                   << "$ 0.005" << true;
        QTest::newRow("a whole price") << price(2) << "KWHR_FIELD"
                                       << "$ 2.00" << true;
        QTest::newRow("beyond four decimals") << price(0.123456) << "KWHR_FIELD"
                                              << "$ 0.1235" << true;
        // The price's decimal count does not depend on the separators: 0.0875 keeps four decimals
        // and only the decimal sign becomes a comma.
        QTest::newRow("comma 8.75 cents") << Setup([](ReportInputs &in) {
            in.pricePerKWh = 0.0875;
            in.seps = Separators{u',', u'.'};
        }) << "KWHR_FIELD"
                                          << "$ 0,0875" << true;
        QTest::newRow("vfd cost") << none << "VFDCOST_FIELD"
                                  << "$ 12,000" << true;
        QTest::newRow("motor power") << none << "MTRHP_FIELD"
                                     << "150.0 HP" << true;
        QTest::newRow("motor efficiency") << none << "MTREFF_FIELD"
                                          << "95.0 %" << true;
        QTest::newRow("drive efficiency") << none << "VFDEFF_FIELD"
                                          << "97.0 %" << true;
        QTest::newRow("incentive") << none << "INCENTIVE_FIELD"
                                   << "25.0 $/HP" << true;
        // Only the symbol before the figure changes; the grouping stays that of the default
        // separators.
        QTest::newRow("other currency") << Setup([](ReportInputs &in) { in.currencySymbol = QStringLiteral("€"); })
                                        << "VFDCOST_FIELD"
                                        << "€ 12,000" << true;
        QTest::newRow("comma vfd cost") << commaLocale << "VFDCOST_FIELD"
                                        << "$ 12.000" << true;
        QTest::newRow("comma price") << commaLocale << "KWHR_FIELD"
                                     << "$ 0,10" << true;
        QTest::newRow("comma hours") << commaLocale << "TIMEH_100"
                                     << "2.102,4 Hrs" << true;
        QTest::newRow("fan") << none << "APPLICATION_TYPE"
                             << "Fan Application" << true;
        QTest::newRow("pump") << Setup([](ReportInputs &in) { in.application = Application::Pump; })
                              << "APPLICATION_TYPE"
                              << "Pump Application" << true;
        QTest::newRow("project name") << none << "PROJECT_NO_FIELD"
                                      << "Cooling tower 3" << true;
        QTest::newRow("caption") << none << "FLD01"
                                 << "Cost per kWh :" << true;
        QTest::newRow("heading caption") << none << "HDR02"
                                         << "Annual Energy Cost:" << true;
        QTest::newRow("hours caption") << none << "LBLAH01"
                                       << "Total Annual Hours of Operation : " << true;
        QTest::newRow("page 2 caption") << none << "PAGELBL02"
                                        << "Page:" << true;
        // Memo15 has no fill rule, so it keeps the template's default text, which shows that the
        // fill step leaves such elements alone.
        QTest::newRow("no rule keeps default") << none << "Memo15"
                                               << "Cost Savings" << true;
        QTest::newRow("company info") << none << "COMPANY_INFO_FIELD"
                                      << "Marvolt Drives\r\nRiver Road 1" << true;
        QTest::newRow("prepared by") << none << "PREPBY_INFO_FIELD"
                                     << "A. Engineer" << true;
        QTest::newRow("title") << none << "PRINT_TITLE_FIELD2"
                               << "Marvolt Kelvadra" << true;

        // The company is set as well as the switch, so the rows below show that switching the
        // block off empties its text even when data is present.
        const Setup noCustomer = [](ReportInputs &in) {
            in.showCustomerInfo = false;
            in.customer.company = QStringLiteral("Acme");
        };
        // With the block off, only the "To:" label is hidden. The info box and its grey frame stay
        // visible with empty text, and the prepared-by field keeps its text.
        QTest::newRow("customer off: label") << noCustomer << "TO_Field"
                                             << "To:" << false;
        QTest::newRow("customer off: box") << noCustomer << "CUSTOMER_INFO_FIELD"
                                           << "" << true;
        QTest::newRow("customer off: frame") << noCustomer << "SHAPE2"
                                             << "" << true;
        QTest::newRow("customer off: prepared by") << noCustomer << "PREPBY_INFO_FIELD"
                                                   << "A. Engineer" << true;
        // A company alone gives one line followed by a CRLF; customerBlock checks the other
        // fields.
        QTest::newRow("customer on") << Setup([](ReportInputs &in) { in.customer.company = QStringLiteral("Acme"); })
                                     << "CUSTOMER_INFO_FIELD"
                                     << "Acme\r\n"
                                     << true;

        // A user-defined fuel takes its title, the user factor and the weight unit from the
        // inputs. The label prints the factor with three decimals, so 0.25 becomes "0.250", and
        // the unit reads "Kg".
        const Setup biogas = [](ReportInputs &in) {
            in.carbonMode = CarbonFuel::UserDefined;
            in.carbonTitle = QStringLiteral("Biogas");
            in.carbonFactors.user = 0.25;
            in.carbonWeightUnit = WeightUnit::Kilograms;
        };
        QTest::newRow("biogas") << biogas << "CO2SAVINGSLABEL"
                                << "Carbon Dioxide (CO2) savings estimation based on electricity produced from "
                                   "Biogas at 0.250 Kg of CO2/kWh"
                                << true;
        QTest::newRow("coal") << none << "CO2SAVINGSLABEL"
                              << "Carbon Dioxide (CO2) savings estimation based on electricity produced from Coal "
                                 "at 2.100 Lbs of CO2/kWh"
                              << true;
        // Oil uses the fourth factor, 1.7, printed with three decimals and a comma decimal sign as
        // "1,700".
        QTest::newRow("oil, comma") << Setup([](ReportInputs &in) {
            in.carbonMode = CarbonFuel::Oil;
            in.seps = Separators{u',', u'.'};
        }) << "CO2SAVINGSLABEL"
                                    << "Carbon Dioxide (CO2) savings estimation based on electricity produced from "
                                       "Oil at 1,700 Lbs of CO2/kWh"
                                    << true;
        // With no fuel chosen, the carbon label shows the incentive note in place of a savings
        // sentence.
        QTest::newRow("no fuel") << Setup([](ReportInputs &in) { in.carbonMode = std::nullopt; }) << "CO2SAVINGSLABEL"
                                 << "Includes Company Incentive" << true;

        const Setup hide = [](ReportInputs &in) {
            in.hideReportFrames = true;
        };
        // Each of these five frames and lines gets two rows: visible by default, and hidden when
        // hideReportFrames is set for RTF output.
        for (const char *frame : {"FRAME1", "LINER1", "LINER5", "LINER9", "FRAME2"}) {
            QTest::addRow("%s drawn", frame) << none << frame << "" << true;
            QTest::addRow("%s hidden for RTF", frame) << hide << frame << "" << false;
        }
        // The prepared-by box is not among the frames that hideReportFrames hides, so it stays
        // visible.
        QTest::newRow("rtf keeps boxes") << hide << "PREPARED_BY_SHAPE"
                                         << "" << true;
        QTest::newRow("title picture off") << Setup([](ReportInputs &in) { in.showReportTitle = false; }) << "MAIN_LOGO"
                                           << "" << false;
        QTest::newRow("title picture on") << none << "MAIN_LOGO"
                                          << "" << true;
    }

    // Every row checks both text and visibility, so a row that only cares about visibility still
    // pins the text, here the empty string for shapes and pictures.
    void contentRule()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        const ReportDocument doc = Produce(setup);
        const ReportElement &e = Element(doc, name);
        QCOMPARE(e.text, text);
        QCOMPARE(e.visible, visible);
    }

    // The customer block is built in this order: company, title and name, street, city, country,
    // then telephone and fax on one line. These rows show how lines are dropped or merged when
    // fields are empty.
    void customerBlock_data()
    {
        QTest::addColumn<ReportCustomer>("customer");
        QTest::addColumn<QStringList>("lines");
        const ReportCustomer full{QStringLiteral("P"),    QStringLiteral("Jane Roe"),  QStringLiteral("Dr."),
                                  QStringLiteral("Acme"), QStringLiteral("1 Main St"), QStringLiteral("Springfield"),
                                  QStringLiteral("USA"),  QStringLiteral("555-1234"),  QStringLiteral("555-9876")};
        QTest::newRow("every line") << full
                                    << QStringList{"Acme",        "Dr. Jane Roe", "1 Main St",
                                                   "Springfield", "USA",          "Tel: 555-1234 / Fax: 555-9876"};
        ReportCustomer c = full;
        c.title.clear();
        c.fax.clear();
        // Without a title the name stands alone, and with only a telephone the last line has no
        // fax part.
        QTest::newRow("name alone, telephone only")
            << c << QStringList{"Acme", "Jane Roe", "1 Main St", "Springfield", "USA", "Tel: 555-1234"};
        c = full;
        c.name.clear();
        c.telephone.clear();
        // A title is dropped when there is no name, and with only a fax the line starts with
        // "Fax:".
        QTest::newRow("title without name, fax only")
            << c << QStringList{"Acme", "1 Main St", "Springfield", "USA", "Fax: 555-9876"};
        c = ReportCustomer{};
        c.country = QStringLiteral("   ");
        // Only empty fields are left out: a country of spaces still yields a line.
        QTest::newRow("blanks count as present") << c << QStringList{"   "};
        QTest::newRow("nothing") << ReportCustomer{} << QStringList{""};
    }

    // Beyond the lines themselves, this checks the count of CRLF breaks, so a trailing break or a
    // missing one is caught too.
    void customerBlock()
    {
        QFETCH(ReportCustomer, customer);
        QFETCH(QStringList, lines);
        ReportInputs in = BaseInputs();
        in.customer = customer;
        const ReportDocument doc = EnergyReportBeforePrint(EnergyReportTemplate(), in);
        const ReportElement &e = Element(doc, QStringLiteral("CUSTOMER_INFO_FIELD"));
        QCOMPARE(e.lines(), lines);
        // Every present line ends in a break; an empty block has none.
        QCOMPARE(e.text.count(QStringLiteral("\r\n")), lines == QStringList{""} ? 0 : lines.size());
    }

    // Rows cover when the logo field and chart pictures are visible, and whether the element
    // carries an image.
    void pictures_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("hasPicture");
        const Setup none;
        QImage logo(20, 10, QImage::Format_ARGB32);
        logo.fill(Qt::red);
        // The logo field stays visible without an image while no custom logo is requested. It is
        // hidden only when a custom logo is wanted but none was read.
        QTest::newRow("own logo not wanted") << none << "COMPANY_LOGO_FIELD" << true << false;
        QTest::newRow("own logo missing")
            << Setup([](ReportInputs &in) { in.useCustomLogo = true; }) << "COMPANY_LOGO_FIELD" << false << false;
        QTest::newRow("own logo") << Setup([logo](ReportInputs &in) {
            in.useCustomLogo = true;
            in.logo = logo;
        }) << "COMPANY_LOGO_FIELD" << true
                                  << true;
        // A read logo is ignored unless useCustomLogo is set, so the field keeps no image.
        QTest::newRow("logo read but not wanted")
            << Setup([logo](ReportInputs &in) { in.logo = logo; }) << "COMPANY_LOGO_FIELD" << true << false;
        QTest::newRow("chart missing") << none << "ENERGY_PICTURE1" << false << false;
        // Charts are indexed from zero while picture names count from one, so charts[2] fills
        // ENERGY_PICTURE3.
        QTest::newRow("chart") << Setup([](ReportInputs &in) { in.charts[2] = Chart(ChartKind::HorizontalBar); })
                               << "ENERGY_PICTURE3" << true << true;
        // Filling one chart slot does not fill the others: ENERGY_PICTURE1 stays hidden when only
        // charts[2] is set.
        QTest::newRow("other chart missing") << Setup([](ReportInputs &in) { in.charts[2] = Chart(ChartKind::Bar); })
                                             << "ENERGY_PICTURE1" << false << false;
    }

    // The picture check uses isNull, so a visible element with no image counts as having no
    // picture.
    void pictures()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, name);
        QFETCH(bool, visible);
        QFETCH(bool, hasPicture);
        const ReportDocument doc = Produce(setup);
        const ReportElement &e = Element(doc, name);
        QCOMPARE(e.visible, visible);
        QCOMPARE(!e.picture.isNull(), hasPicture);
    }

    // The logo file behind the picture: a missing one hides the logo, and the rest is produced as usual.
    void missingLogoFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ReportInputs in = BaseInputs();
        in.useCustomLogo = true;
        in.charts[1] = Chart(ChartKind::Bar);
        // The directory is new and empty, so this file cannot exist; ReadReportLogo must leave the
        // logo null without failing.
        ReadReportLogo(in, dir.filePath(QStringLiteral("missing.png")));
        QVERIFY(in.logo.isNull());
        const ReportDocument doc = EnergyReportBeforePrint(EnergyReportTemplate(), in);
        QVERIFY(!Element(doc, QStringLiteral("COMPANY_LOGO_FIELD")).visible);
        QVERIFY(Element(doc, QStringLiteral("ENERGY_PICTURE2")).visible);
        QCOMPARE(Element(doc, QStringLiteral("VFDCOST_FIELD")).text, QStringLiteral("$ 12,000"));
    }

    // A pump without custom curves: three cost rows and two savings rows, as the results page shows them.
    void resultsRowsMirrorThePage()
    {
        // The sizes are checked first, because the loops below assume three cost rows and two
        // savings rows.
        const ResultsView view = PumpResults();
        QCOMPARE(view.costList.size(), 3);
        QCOMPARE(view.savingsRows.size(), 2);
        ReportInputs in = BaseInputs();
        // TakeResultsLabels copies the view's rows into the inputs; the report then takes its cost
        // and savings texts only from those labels.
        TakeResultsLabels(in, view);
        const ReportDocument doc = EnergyReportBeforePrint(EnergyReportTemplate(), in);
        // The page has six cost positions. Names are shown only for the rows present, and each
        // shown name gets " :" appended.
        for (int n = 0; n < 6; ++n) {
            const ReportElement &name = Element(doc, QStringLiteral("COMPARE_SYSTEM_0%1").arg(n + 1));
            const ReportElement &value = Element(doc, QStringLiteral("COMPARE_SYSTEM_0%1C").arg(n + 1));
            QCOMPARE(name.visible, n < 3);
            // The page empties the values of hidden positions but keeps them visible.
            QVERIFY(value.visible);
            if (n < 3) {
                QCOMPARE(name.text, view.costList[n].name + QLatin1String(" :"));
                QCOMPARE(value.text, view.costList[n].text);
            } else {
                QCOMPARE(value.text, QString());
            }
        }
        // The page has five savings positions, each made of five elements: name, cost, energy,
        // carbon and payback. All five of a position are visible only when that savings row
        // exists.
        for (int n = 0; n < 5; ++n) {
            const QString row = QStringLiteral("0%1").arg(n + 1);
            const bool shown = n < 2;
            for (const QString &name : {QStringLiteral("COMPARE_SYSTEM_") + row + u'S',
                                        QStringLiteral("COMPARE_SYSTEM_") + row + QLatin1String("CS"),
                                        QStringLiteral("ENERGY_") + row + QLatin1String("CS"),
                                        QStringLiteral("ENERGY_") + row + QLatin1String("CFP"),
                                        QStringLiteral("SYSTEM_") + row + QLatin1String("_PAYBACK")})
                QVERIFY2(Element(doc, name).visible == shown, qPrintable(name));
        }
        const SavingsLine &first = view.savingsRows[0];
        QCOMPARE(Element(doc, QStringLiteral("COMPARE_SYSTEM_01S")).text, first.name + QLatin1String(" :"));
        QCOMPARE(Element(doc, QStringLiteral("COMPARE_SYSTEM_01CS")).text, first.costText);
        QCOMPARE(Element(doc, QStringLiteral("ENERGY_01CS")).text, first.energyText);
        QCOMPARE(Element(doc, QStringLiteral("ENERGY_01CFP")).text, first.carbonText);
        QCOMPARE(Element(doc, QStringLiteral("SYSTEM_01_PAYBACK")).text, first.paybackText);
        // The carbon weight label comes from the view as well, so the unit follows the settings
        // used for the estimate.
        QCOMPARE(Element(doc, QStringLiteral("CFP_WEIGHT")).text, view.weightLabel);
    }

    // A hidden energy label on the page does not hide the report's energy figure: it follows the cost savings.
    void energyFollowsCostSavings()
    {
        // Each savings position is a list of cells, each a text and a visible flag, in the order
        // name, cost, energy, carbon and payback. Energy and carbon are marked hidden here on
        // purpose.
        ReportInputs in = BaseInputs();
        in.savings[0] = {{QStringLiteral("Throttling Valve"), true},
                         {QStringLiteral("$ 5,000"), true},
                         {QStringLiteral("40,000"), false},
                         {QStringLiteral("28,200"), false},
                         {QStringLiteral("Never"), false}};
        const ReportDocument doc = EnergyReportBeforePrint(EnergyReportTemplate(), in);
        // Energy and carbon are shown because the cost cell is visible, even though their own
        // flags are false. Payback still follows its own flag and stays hidden.
        QVERIFY(Element(doc, QStringLiteral("ENERGY_01CS")).visible);
        QCOMPARE(Element(doc, QStringLiteral("ENERGY_01CS")).text, QStringLiteral("40,000"));
        QVERIFY(Element(doc, QStringLiteral("ENERGY_01CFP")).visible);
        QVERIFY(!Element(doc, QStringLiteral("SYSTEM_01_PAYBACK")).visible);
    }

    // Producing twice: nothing the first production set stays, and the template itself is untouched.
    void everyProductionStartsFromTheTemplate()
    {
        // The first run turns off every switch it can: frames, customer info and title. This way,
        // anything left over would show up in the second run.
        ReportInputs first = BaseInputs();
        first.hideReportFrames = true;
        first.showCustomerInfo = false;
        first.showReportTitle = false;
        const ReportDocument before = EnergyReportTemplate();
        const ReportDocument hidden = EnergyReportBeforePrint(EnergyReportTemplate(), first);
        QVERIFY(!Element(hidden, QStringLiteral("FRAME1")).visible);
        // A second run from fresh base inputs must restore what the first run hid, which shows
        // that the fill step works on a copy.
        const ReportDocument again = EnergyReportBeforePrint(EnergyReportTemplate(), BaseInputs());
        QVERIFY(Element(again, QStringLiteral("FRAME1")).visible);
        QVERIFY(Element(again, QStringLiteral("TO_Field")).visible);
        QVERIFY(Element(again, QStringLiteral("MAIN_LOGO")).visible);
        // The template is compared with a copy taken before either run, element by element, for
        // both text and the flag that every template element starts visible.
        QCOMPARE(EnergyReportTemplate().size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            QCOMPARE(EnergyReportTemplate()[i].text, before[i].text);
            QCOMPARE(EnergyReportTemplate()[i].visible, true);
        }
    }

    // Each of CRLF, CR and LF counts as one break. A trailing break gives no empty last line, so
    // four lines come out, not five.
    void linesBreakOnEveryKind()
    {
        ReportElement e;
        e.text = QStringLiteral("a\r\nb\rc\nd\r\n");
        QCOMPARE(e.lines(), (QStringList{"a", "b", "c", "d"}));
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the class with Q_OBJECT is
// declared in this .cpp file.
QTEST_MAIN(TestReportContent)
#include "tst_reportcontent.moc"
