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
Q_DECLARE_METATYPE(Setup)

namespace {

const QByteArray TinySvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                           "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>";

// A fan project of 24 × 7 × 52 hours with a 24 % step at full flow and nothing at 90 %.
ReportInputs BaseInputs()
{
    ReportInputs in;
    in.texts = ReportTexts::Translated();
    in.duty = {24, 0, 10, 10, 10, 10, 10, 10, 10, 6};
    in.pricePerKWh = 0.1;
    in.motorPower = 150;
    in.motorEfficiency = 0.95;
    in.driveEfficiency = 0.97;
    in.companyIncentive = 25;
    in.vfdCost = 12000;
    in.customer.projectName = QStringLiteral("Cooling tower 3");
    in.companyInfo = QStringLiteral("Marvolt Drives\r\nRiver Road 1");
    in.preparedBy = QStringLiteral("A. Engineer");
    in.carbonFactors = CarbonFactors{1.0, 2.1, 1.2, 1.7};
    return in;
}

ReportDocument Produce(const Setup &setup)
{
    ReportInputs in = BaseInputs();
    if (setup)
        setup(in);
    return EnergyReportBeforePrint(EnergyReportTemplate(), in);
}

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
    ScriptedPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    const EstimateInputs inputs = EstimateInputs::FromParameters(table, Separators{});
    ResultsSettings settings;
    settings.factors = CarbonFactors{1.0, 0.705, 0.419, 0.55};
    EnergyEstimate estimate;
    ComputeEstimate(estimate, Application::Pump, inputs, WorkingCurves::AfterStartup(), 0.7457, settings.seps);
    return BuildResults(estimate.of(Application::Pump), Application::Pump, settings);
}

} // namespace

class TestReportContent : public QObject
{
    Q_OBJECT

private slots:
    void templateNamesAreUniqueAndPagesComplete()
    {
        const ReportDocument &doc = EnergyReportTemplate();
        QSet<QString> names;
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
        const int left = int(ReportAlign::Left), right = int(ReportAlign::Right), centre = int(ReportAlign::Centre);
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
};

QTEST_MAIN(TestReportContent)
#include "tst_reportcontent.moc"
