#include "ScriptedPrompter.h"
#include "core/charts/CashFlowGraph.h"
#include "core/economics/ComputeEconomics.h"
#include "core/economics/EconomicsText.h"
#include "core/engine/ComputeEstimate.h"
#include "core/engine/ResultsRows.h"
#include "core/params/ParameterTable.h"
#include "core/reports/EnergyReportBeforePrint.h"
#include "core/reports/ReportInputs.h"
#include "core/reports/ReportPlacement.h"
#include "core/reports/ReportTemplate.h"

#include <QTest>
#include <cmath>

namespace {

// A fan with every default and both custom curves shown: five methods against the drive, the most a
// report can list.
struct Fixture
{
    EstimateFigures figures;
    ResultsView view;
    EconomicsResult economics;
};

Fixture fanWithCustomCurves(const EconomicsInputs &in)
{
    ScriptedPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    EnergyEstimate estimate;
    ComputeEstimate(estimate, Application::Fan, EstimateInputs::FromParameters(table, Separators{}),
                    WorkingCurves::AfterStartup(), 0.7457, Separators{});
    Fixture f;
    f.figures = estimate.of(Application::Fan);
    ResultsSettings settings;
    settings.custom1Enabled = settings.custom2Enabled = true;
    settings.customTitle1 = QStringLiteral("Variable pitch blades");
    settings.customTitle2 = QStringLiteral("Two-speed motor");
    f.view = BuildResults(f.figures, Application::Fan, settings);
    MethodList methods;
    for (const SavingsLine &line : f.view.savingsRows)
        methods.append(line.method);
    f.economics = ComputeEconomics(in, f.figures, methods, false);
    return f;
}

EconomicsInputs onByDefault()
{
    EconomicsInputs in;
    in.on = true;
    return in;
}

} // namespace

class TestEconomicsReport : public QObject
{
    Q_OBJECT

private slots:
    // The block lists every savings row in its order, and fits the free space of page 1: no element of
    // the page's own layout, no text, picture or rule, lies under it, and none of its own lie over each
    // other, also when a duty cycle from a log notes its source in the same space.
    void blockOnPageOne_data()
    {
        QTest::addColumn<QString>("dutySourceNote");
        QTest::newRow("economics") << QString();
        QTest::newRow("economics and a logged duty cycle")
            << QStringLiteral("Duty cycle from logged data: pump trend 2024.csv\r\n"
                              "2024-01-01 00:00 - 2024-12-31 23:45, 98.1 % coverage");
    }
    void blockOnPageOne()
    {
        QFETCH(QString, dutySourceNote);
        const Fixture f = fanWithCustomCurves(onByDefault());
        QCOMPARE(f.view.savingsRows.size(), 5);
        ReportInputs in;
        in.texts = ReportTexts::Translated();
        in.economics =
            ReportEconomicsOf(f.economics, f.view, QStringLiteral("$"), Separators{}, EconomicsTexts::Translated());
        in.dutySourceNote = dutySourceNote;
        const ReportDocument plain = EnergyReportBeforePrint(EnergyReportTemplate(), ReportInputs{});
        const ReportDocument report = EnergyReportBeforePrint(EnergyReportTemplate(), in);
        QCOMPARE(report.size(), plain.size() + 5 + 5 * 4 + (dutySourceNote.isEmpty() ? 0 : 1));
        if (!dutySourceNote.isEmpty())
            QCOMPARE(FindElement(report, "DUTY_SOURCE")->lines().size(), 2);

        QCOMPARE(FindElement(report, "ECON_ASSUMPTIONS")->text,
                 QStringLiteral("15 years, 6 % discount, energy +2 %/year"));
        for (int i = 0; i < 5; ++i) {
            const QString n = QStringLiteral("ECON_0%1_").arg(i + 1);
            QCOMPARE(FindElement(report, n + "NAME")->text, f.view.savingsRows[i].name);
            QVERIFY(FindElement(report, n + "NPV")->text.startsWith(QStringLiteral("$ ")));
        }

        for (qsizetype i = plain.size(); i < report.size(); ++i) {
            const ReportElement &added = report[i];
            QCOMPARE(added.page, 1);
            const QRectF box = PlacedBox(added);
            QVERIFY2(box.right() <= ReportPrintableWidthMm - 1, qPrintable(added.name));
            for (const ReportElement &own : plain) {
                if (own.page != 1 || own.kind == ReportKind::Rectangle)
                    continue; // the frame around everything
                QRectF ownBox = PlacedBox(own);
                if (own.kind == ReportKind::Line)
                    ownBox = ownBox.normalized().adjusted(-0.2, -0.2, 0.2, 0.2);
                if (own.kind == ReportKind::Text && own.text.isEmpty())
                    continue;
                QVERIFY2(!box.intersects(ownBox), qPrintable(added.name + " overlaps " + own.name));
            }
            for (qsizetype j = plain.size(); j < i; ++j)
                QVERIFY2(!box.intersects(PlacedBox(report[j])), qPrintable(added.name + " overlaps " + report[j].name));
            // Clear of the frame's right edge, as the page's own texts are.
            QVERIFY2(box.right() <= 192, qPrintable(added.name));
        }
    }

    // A drive that never pays back within the life: "Never" and no rate, both in red.
    void lossInRed()
    {
        EconomicsInputs in = onByDefault();
        in.maintenanceDelta = 1e6;
        const Fixture f = fanWithCustomCurves(in);
        const ReportEconomics block =
            ReportEconomicsOf(f.economics, f.view, QStringLiteral("$"), Separators{}, EconomicsTexts::Translated());
        ReportDocument report = EnergyReportBeforePrint(EnergyReportTemplate(), ReportInputs{});
        AppendEconomicsBlock(report, block);
        const ReportElement *payback = FindElement(report, "ECON_01_PAYBACK");
        QCOMPARE(payback->text, QStringLiteral("Never"));
        QCOMPARE(payback->colour, QColor(Qt::red));
        QCOMPARE(FindElement(report, "ECON_01_IRR")->text, QStringLiteral("None"));
        QCOMPARE(FindElement(report, "ECON_01_NPV")->colour, QColor(Qt::black));
    }

    // One line per method from year 0 to the last, starting at minus the investment; the name carries the
    // year where the line crosses 0. The smallest saving comes first, in front of the 3D bars.
    void cashFlowGraph()
    {
        EconomicsInputs in = onByDefault();
        in.lifeYears = 10;
        const Fixture f = fanWithCustomCurves(in);
        ChartSettings settings;
        const ChartModel m = BuildCashFlowGraph(f.economics, f.view, settings);
        QCOMPARE(m.series.size(), 5);
        QCOMPARE(m.flowLabelStep, 1.0);
        const qsizetype last = m.series.size() - 1;
        for (int i = 0; i < m.series.size(); ++i) {
            const ChartSeries &s = m.series[i];
            QCOMPARE(s.points.size(), 11);
            QCOMPARE(s.points.first(), QPointF(0, -12000));
            QCOMPARE(s.points.last().x(), 10.0);
            QVERIFY(s.name.startsWith(f.view.savingsRows[last - i].name));
            if (i > 0)
                QVERIFY(s.points.last().y() >= m.series[i - 1].points.last().y());
        }
        // The damper (slot 2, as in the cost chart) breaks even at 12000 / 52,278.80 · 1.06 within year 1.
        qsizetype row = 0;
        while (f.view.savingsRows[row].method != ControlMethod::OutletDamper)
            ++row;
        const ChartSeries &damper = m.series[last - row];
        QCOMPARE(damper.slot, 2);
        QCOMPARE(damper.name, f.view.savingsRows[row].name + QStringLiteral(" (break-even 0.2 years)"));
        QVERIFY(damper.points[1].y() > 0);
        QVERIFY(std::fabs(damper.points[1].y() - (-12000 + 52278.80 / 1.06)) < 0.01);
    }
};

QTEST_MAIN(TestEconomicsReport)
#include "tst_economicsreport.moc"
