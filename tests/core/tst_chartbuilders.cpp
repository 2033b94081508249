// The chart data the builders make of an estimate, read as plain data.
#include "ScriptedPrompter.h"
#include "core/charts/ChartBuilders.h"
#include "core/engine/ComputeEstimate.h"
#include "core/params/ParameterTable.h"

#include <QTest>

namespace {

// An estimate of the application with every default input and curve.
EnergyEstimate DefaultEstimate(Application app)
{
    // The prompter and a fully defined parameter table supply the default inputs.
    ScriptedPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    EnergyEstimate estimate;
    // Computes only the given application's figures, starting from the after-startup working
    // curves.
    ComputeEstimate(estimate, app, EstimateInputs::FromParameters(table, {}), WorkingCurves::AfterStartup(), 0.7457,
                    {});
    return estimate;
}

// One chart request: which data to draw, for which application, which custom curves are on and the
// currency symbol.
struct Case
{
    GraphData data;
    Application app;
    bool custom1;
    bool custom2;
    QString currency;
};

ChartModel Build(const Case &c, const EnergyEstimate &estimate)
{
    // The custom titles are fixed, so enabled custom slots can be checked by name.
    ChartSettings s;
    s.app = c.app;
    s.currencySymbol = c.currency;
    s.customTitle1 = QStringLiteral("Custom Control 1");
    s.customTitle2 = QStringLiteral("Custom Control 2");
    s.custom1Enabled = c.custom1;
    s.custom2Enabled = c.custom2;
    return BuildGraph(c.data, estimate, s);
}

// The per-point array slot k of a chart shows (100 % flow first).
using SlotValues = std::array<std::optional<Curve>, ChartSlotCount>;

} // namespace

// Lets Case be a column type in the data-driven rows.
Q_DECLARE_METATYPE(Case)

class TestChartBuilders : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the expected chart and axis titles, the names of all five slots, the slots
    // that are shown and the legend in slot order.
    void graphs_data()
    {
        // For cost charts the legend equals the names of the shown slots; hours and time charts
        // show slot 3 alone with no name and no legend.
        QTest::addColumn<Case>("input");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("valueTitle");
        QTest::addColumn<QString>("pointValueTitle");
        QTest::addColumn<QStringList>("names"); // slots 1 … 5
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QStringList>("legend");

        const QString cost = QStringLiteral("Annual Operating Cost / Fan Application");
        const QString pumpCost = QStringLiteral("Annual Operating Cost / Pumping Application");
        // Fan cost slots are inverter, outlet damper and inlet vane, with the custom curves in
        // slots 4 and 5.
        QTest::newRow("fan cost, no custom curves")
            << Case{GraphData::Cost, Application::Fan, false, false, "$"} << cost << "Operating cost $"
            << "Operating cost $" << QStringList{"Inverter", "Outlet Damper", "Inlet Vane", "", ""}
            << QList<int>{1, 2, 3} << QStringList{"Inverter", "Outlet Damper", "Inlet Vane"};
        QTest::newRow("fan cost, both custom curves")
            << Case{GraphData::Cost, Application::Fan, true, true, "$"} << cost << "Operating cost $"
            << "Operating cost $"
            << QStringList{"Inverter", "Outlet Damper", "Inlet Vane", "Custom Control 1", "Custom Control 2"}
            << QList<int>{1, 2, 3, 4, 5}
            << QStringList{"Inverter", "Outlet Damper", "Inlet Vane", "Custom Control 1", "Custom Control 2"};
        // Pumps have no second damper-like method, so slots 3 and 4 stay empty and only custom
        // curve 2 joins the inverter and throttling valve.
        QTest::newRow("pump cost, custom curve 2 only")
            << Case{GraphData::Cost, Application::Pump, false, true, "$"} << pumpCost << "Operating cost $"
            << "Operating cost $" << QStringList{"Inverter", "Throttling Valve", "", "", "Custom Control 2"}
            << QList<int>{1, 2, 5} << QStringList{"Inverter", "Throttling Valve", "Custom Control 2"};
        // Only the currency differs from the row above, so the axis titles follow the currency
        // symbol.
        QTest::newRow("pump cost in pounds")
            << Case{GraphData::Cost, Application::Pump, false, true, "£"} << pumpCost << "Operating cost £"
            << "Operating cost £" << QStringList{"Inverter", "Throttling Valve", "", "", "Custom Control 2"}
            << QList<int>{1, 2, 5} << QStringList{"Inverter", "Throttling Valve", "Custom Control 2"};
        // The hours and time charts: one blue series without a name or a legend entry, custom curves or not.
        QTest::newRow("fan hours") << Case{GraphData::Hours, Application::Fan, true, true, "$"}
                                   << "Annual Hours of operation per percentage Flow Graph for Fans"
                                   << "Annual Hours "
                                   << "Annual Hours" << QStringList{"", "", "", "", ""} << QList<int>{3}
                                   << QStringList{};
        QTest::newRow("pump hours") << Case{GraphData::Hours, Application::Pump, false, false, "$"}
                                    << "Annual Hours of operation per percentage Flow Graph for Pumps"
                                    << "Annual Hours "
                                    << "Annual Hours" << QStringList{"", "", "", "", ""} << QList<int>{3}
                                    << QStringList{};
        QTest::newRow("fan time") << Case{GraphData::Time, Application::Fan, false, false, "$"}
                                  << "Percentage Time per percentage Flow Graph for Fans"
                                  << "Percentage Time (%) "
                                  << "Percentage Time (%)" << QStringList{"", "", "", "", ""} << QList<int>{3}
                                  << QStringList{};
        QTest::newRow("pump time") << Case{GraphData::Time, Application::Pump, true, false, "€"}
                                   << "Percentage Time per percentage Flow Graph for Pumps"
                                   << "Percentage Time (%) "
                                   << "Percentage Time (%)" << QStringList{"", "", "", "", ""} << QList<int>{3}
                                   << QStringList{};
    }

    // Checks each slot's name, colour, visibility and every point against the estimate's own
    // figures.
    void graphs()
    {
        QFETCH(Case, input);
        QFETCH(QString, title);
        QFETCH(QString, valueTitle);
        QFETCH(QString, pointValueTitle);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, shown);
        QFETCH(QStringList, legend);

        const EnergyEstimate estimate = DefaultEstimate(input.app);
        const ChartModel m = Build(input, estimate);
        QCOMPARE(m.title, title);
        QCOMPARE(m.flowAxisTitle, QStringLiteral("Percentage Flow (%)"));
        // Only the point chart's value axis title lacks the trailing space of the others.
        for (const ChartKind kind : ChartKinds)
            QCOMPARE(m.valueAxisTitleOf(kind), kind == ChartKind::Point ? pointValueTitle : valueTitle);

        // What each slot shows: the method's costs, or the hours or duty percentages in the blue slot.
        const EstimateFigures &f = estimate.of(input.app);
        const bool fan = input.app == Application::Fan;
        SlotValues values;
        if (input.data == GraphData::Cost) {
            // Slot 2 holds the outlet damper for fans and the throttling valve for pumps.
            values = {f.cost(ControlMethod::VariableSpeedDrive),
                      f.cost(fan ? ControlMethod::OutletDamper : ControlMethod::ThrottlingValve),
                      f.cost(ControlMethod::InletVane), f.cost(ControlMethod::CustomCurve1),
                      f.cost(ControlMethod::CustomCurve2)};
        } else {
            Curve blue{};
            for (int k = 0; k < FlowPointCount; ++k)
                blue[k] = input.data == GraphData::Hours ? f.HoursAtPoint[k] : f.DutyCycle[k];
            // Index 2 is slot 3, the blue slot.
            values[2] = blue;
        }

        QCOMPARE(m.series.size(), ChartSlotCount);
        QStringList legendNames;
        for (int slot = 1; slot <= ChartSlotCount; ++slot) {
            const ChartSeries &s = m.series[slot - 1];
            // Series appear in slot order, numbered from 1.
            QCOMPARE(s.slot, slot);
            QCOMPARE(s.name, names[slot - 1]);
            QCOMPARE(s.colour, SlotColour(slot));
            QCOMPARE(s.shown, shown.contains(slot));
            // Every series, shown or not, starts at the origin.
            QCOMPARE(s.points.first(), QPointF(0, 0));
            if (s.shown && s.inLegend)
                legendNames << s.name;
            if (!s.shown) {
                QCOMPARE(s.points.size(), 1); // a hidden series keeps only the origin
                continue;
            }
            // The origin, then 10 % … 100 % flow in ascending order.
            QCOMPARE(s.points.size(), 11);
            for (int i = 1; i <= 10; ++i) {
                QCOMPARE(s.points[i].x(), 10.0 * i);
                // Curves list 100 % flow first, so point i reads index 10 − i: i = 1 (10 % flow)
                // reads index 9 and i = 10 (100 % flow) reads index 0.
                QCOMPARE(s.points[i].y(), (*values[slot - 1])[10 - i]);
            }
        }
        // The legend keeps the slot order and leaves out hidden series and any not marked for the
        // legend.
        QCOMPARE(legendNames, legend);
    }

    void timeChartOfTheDefaultDutyCycle()
    {
        // Pins the default fan duty cycle as drawn in the blue slot.
        const ChartModel m =
            Build(Case{GraphData::Time, Application::Fan, false, false, "$"}, DefaultEstimate(Application::Fan));
        QList<double> values;
        for (const QPointF &p : m.series[2].points)
            values << p.y();
        // The origin, then 10 % … 100 % flow, so 10 % flow has no time and 60 % the most.
        QCOMPARE(values, (QList<double>{0, 0, 6, 11, 13, 17, 24, 17, 9, 2, 1}));
    }

    void slotColoursDiffer()
    {
        // Every pair of slot colours is compared once.
        for (int a = 1; a <= ChartSlotCount; ++a) {
            for (int b = a + 1; b <= ChartSlotCount; ++b)
                QVERIFY2(SlotColour(a) != SlotColour(b), qPrintable(QStringLiteral("slots %1 and %2").arg(a).arg(b)));
        }
        // Lime, red, blue, green, yellow: the dominant channels say which is which.
        QVERIFY(SlotColour(2).red() > 200 && SlotColour(2).green() < 100);
        QVERIFY(SlotColour(3).blue() > 200 && SlotColour(3).red() < 100);
        QVERIFY(SlotColour(5).red() > 200 && SlotColour(5).green() > 150 && SlotColour(5).blue() < 100);
        QVERIFY(SlotColour(1).green() > SlotColour(4).green()); // lime is the lighter green
    }

    // The duty chart is built once with a duty cycle marked valid and once marked invalid.
    void dutyChart_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::newRow("duty cycle totals 100: blue") << true;
        QTest::newRow("duty cycle does not total 100: red") << false;
    }

    void dutyChart()
    {
        QFETCH(bool, valid);
        const EnergyEstimate estimate = DefaultEstimate(Application::Pump);
        // Builds the duty chart straight from the pump figures, with the validity passed in rather
        // than computed.
        const ChartModel m = BuildDutyChart(estimate.of(Application::Pump), valid, QStringLiteral("Duty Cycle"), {});
        // The title is given three leading spaces.
        QCOMPARE(m.title, QStringLiteral("   Duty Cycle"));
        QCOMPARE(m.flowAxisTitle, QStringLiteral("Percentage Flow (%)"));
        QCOMPARE(m.valueAxisTitle, QStringLiteral("Percentage Time (%) "));
        QVERIFY(m.flowRange);
        QCOMPARE(m.flowRange->min, 0.0);
        // The flow axis runs to 105 so the 100 % point is not drawn on the edge.
        QCOMPARE(m.flowRange->max, 105.0);
        QCOMPARE(m.series.size(), 1);
        const ChartSeries &s = m.series.first();
        QVERIFY(!s.inLegend);
        const QColor c = s.colour;
        // Valid gives a blue series, invalid a red one, judged by the channel at least twice the
        // other.
        QVERIFY(valid ? c.blue() > 2 * c.red() : c.red() > 2 * c.blue());
        // The same default duty cycle as the fan time chart, origin first.
        const QList<QPointF> expected = {{0, 0},   {10, 0},  {20, 6}, {30, 11}, {40, 13}, {50, 17},
                                         {60, 24}, {70, 17}, {80, 9}, {90, 2},  {100, 1}};
        QCOMPARE(s.points, expected);
    }

    void settingsFromTheProject()
    {
        // Checks that ChartSettings takes the application, currency symbol, custom titles and
        // enabled custom curves from the project.
        ProjectState p;
        p.ApplicationType = Application::Pump;
        // ApplyCurrencyMode sets the project's currency symbol, which the settings must copy.
        p.ApplyCurrencyMode(Currency::Pound);
        p.CustomTitle2 = QStringLiteral("Bypass");
        p.Selection.custom2 = true;
        const ChartSettings s = ChartSettings::FromProject(p);
        QCOMPARE(s.app, Application::Pump);
        QCOMPARE(s.currencySymbol, p.CurrencySymbol);
        // Custom curve 1 was never selected, so it stays off.
        QVERIFY(!s.custom1Enabled);
        QVERIFY(s.custom2Enabled);
        QCOMPARE(s.customTitle2, QStringLiteral("Bypass"));
    }
};

QTEST_MAIN(TestChartBuilders)
#include "tst_chartbuilders.moc"
