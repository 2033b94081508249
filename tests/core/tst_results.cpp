/*
 * Checks the results page model end to end: each test builds a Project from the parameter table's
 * defaults, may change its inputs, curves or settings, then calls results. That call runs
 * ComputeEstimate and hands the chosen application's estimate to BuildResults. The returned
 * ResultsView is compared field by field, with cost lines and savings rows flattened to
 * pipe-joined strings. Separate tests call SelectionSort and ComputePayback directly to pin down
 * tie order and the payback cases. Most expected values derive from the default fan figures.
 */
#include "ScriptedPrompter.h"
#include "core/engine/ComputeEstimate.h"
#include "core/engine/Payback.h"
#include "core/engine/ResultsRows.h"
#include "core/engine/SelectionSort.h"
#include "core/params/ParameterTable.h"

#include <QTest>

namespace {

// Holds one estimate's inputs, curves and results settings; tests edit these fields between
// construction and results, and results reads them only when it is called.
struct Project
{
    EstimateInputs inputs;
    WorkingCurves curves = WorkingCurves::AfterStartup();
    // Passed to ComputeEstimate on each call to results; kilowattProject shows how it scales the
    // costs.
    double powerFactor = 0.7457;
    ResultsSettings settings;

    // The same seps reach both the parsed inputs and the settings, so numbers read and numbers
    // written use the same separators.
    Project(const Separators &seps = Separators{})
    {
        ScriptedPrompter prompter;
        ParameterTable table(prompter);
        // The parameters must be defined before FromParameters reads the table.
        table.DefineAllParameters();
        inputs = EstimateInputs::FromParameters(table, seps);
        settings.seps = seps;
        // Fixed factors; the carbon tests rely on coal's 0.705, gas's 0.419 and oil's 0.55 from
        // here and set the user factor themselves.
        settings.factors = CarbonFactors{1.0, 0.705, 0.419, 0.55};
        settings.customTitle1 = QStringLiteral("Custom Control 1");
        settings.customTitle2 = QStringLiteral("Custom Control 2");
    }

    // Copies the yearly flag from inputs into settings on every call, so a test that changes
    // inputs.yearlyIncentive after construction, as payback does, sees it in both the estimate and
    // the page.
    ResultsView results(Application app)
    {
        EnergyEstimate estimate;
        settings.yearlyIncentive = inputs.yearlyIncentive;
        ComputeEstimate(estimate, app, inputs, curves, powerFactor, settings.seps);
        // Only the requested application's part of the estimate reaches BuildResults.
        return BuildResults(estimate.of(app), app, settings);
    }
};

// Flattens each cost line to name|text so one QCOMPARE checks order and formatting together.
QStringList costTexts(const ResultsView &v)
{
    QStringList list;
    for (const CostLine &c : v.costList)
        list << c.name + u'|' + c.text;
    return list;
}

// Same for savings rows, in the order name, cost, energy, carbon, payback; the red flags are
// checked separately.
QStringList rowTexts(const ResultsView &v)
{
    QStringList list;
    for (const SavingsLine &r : v.savingsRows)
        list << QStringList{r.name, r.costText, r.energyText, r.carbonText, r.paybackText}.join(u'|');
    return list;
}

} // namespace

class TestResults : public QObject
{
    Q_OBJECT

private slots:
    // Costs rise from the drive upward, and each saving is a method's cost less the drive's:
    // 103,142 − 22,736 = 80,406, 75,015 − 22,736 = 52,279, 56,162 − 22,736 = 33,426. Carbon is
    // energy times coal's factor, 804,064 × 0.705 ≈ 566,865, and payback is the 12,000 drive cost
    // over the saving, 12,000 / 80,406 ≈ 0.149 and 12,000 / 52,279 ≈ 0.230.
    void workedExampleFan()
    {
        Project p;
        const ResultsView v = p.results(Application::Fan);
        // The expected title keeps its trailing space.
        QCOMPARE(v.flowTitle, QStringLiteral("Payback Estimation: Fan Application "));
        QCOMPARE(costTexts(v), (QStringList{"Variable Speed Drive|$ 22,736", "Inlet Vane Control|$ 56,162",
                                            "Outlet Damper Control|$ 75,015", "No Speed Control|$ 103,142"}));
        QCOMPARE(rowTexts(v), (QStringList{"No Speed Control|$ 80,406|804,064|566,865|0.149 Years",
                                           "Outlet Damper Control|$ 52,279|522,788|368,566|0.230 Years",
                                           "Inlet Vane Control|$ 33,426|334,264|235,656|0.359 Years"}));
        for (const SavingsLine &r : v.savingsRows)
            QVERIFY(!r.energyRed && !r.carbonRed && !r.paybackRed);
        // Three rows give a panel 80 high; the parametrized test below ties height and sentence
        // position to the row count.
        QCOMPARE(v.panelHeight, 80);
        QCOMPARE(v.carbonSentenceTop, 431);
        QCOMPARE(v.weightLabel, QStringLiteral("(Lbs)"));
        QCOMPARE(v.carbonSentence, QStringLiteral("Carbon Dioxide (CO2) savings estimation based on electricity "
                                                  "produced from Coal at 0.705 Lbs of CO2/kWh"));
    }

    // The shared methods give the fan's figures; Separators{',', '.'} puts ',' before decimals and
    // '.' between thousands, as 22.736 and 0,149 show. A pump has one fewer method, so there are
    // two rows and a panel 55 high.
    void workedExamplePumpWithCommaLocale()
    {
        Project p(Separators{u',', u'.'});
        const ResultsView v = p.results(Application::Pump);
        QCOMPARE(v.flowTitle, QStringLiteral("Payback Estimation: Pump Application "));
        QCOMPARE(costTexts(v), (QStringList{"Variable Speed Drive|$ 22.736", "Throttling Valve Control|$ 75.015",
                                            "No Speed Control|$ 103.142"}));
        QCOMPARE(rowTexts(v), (QStringList{"No Speed Control|$ 80.406|804.064|566.865|0,149 Years",
                                           "Throttling Valve Control|$ 52.279|522.788|368.566|0,230 Years"}));
        QCOMPARE(v.panelHeight, 55);
        QCOMPARE(v.carbonSentenceTop, 405);
    }

    // app is the Application value as an int, 1 in the fan rows and 2 in the pump rows. Each
    // custom curve adds one cost line and one savings row; the panel grows by 25 per row (55, 80,
    // 105, 130), the sentence top by 26 from two rows to three and by 25 after that (405, 431,
    // 456, 481).
    void rowsAndPanelFollowTheMethods_data()
    {
        QTest::addColumn<int>("app");
        QTest::addColumn<bool>("c1");
        QTest::addColumn<bool>("c2");
        QTest::addColumn<int>("costLines");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("top");
        QTest::newRow("fan") << 1 << false << false << 4 << 3 << 80 << 431;
        QTest::newRow("fan one custom") << 1 << true << false << 5 << 4 << 105 << 456;
        QTest::newRow("fan both custom") << 1 << true << true << 6 << 5 << 130 << 481;
        QTest::newRow("pump") << 2 << false << false << 3 << 2 << 55 << 405;
        QTest::newRow("pump custom 2") << 2 << false << true << 4 << 3 << 80 << 431;
    }
    void rowsAndPanelFollowTheMethods()
    {
        QFETCH(int, app);
        QFETCH(bool, c1);
        QFETCH(bool, c2);
        QFETCH(int, costLines);
        QFETCH(int, rows);
        QFETCH(int, height);
        QFETCH(int, top);
        Project p;
        // The flags are set after construction and before results, which reads them.
        p.settings.custom1Enabled = c1;
        p.settings.custom2Enabled = c2;
        const ResultsView v = p.results(static_cast<Application>(app));
        QCOMPARE(v.costList.size(), costLines);
        QCOMPARE(v.savingsRows.size(), rows);
        QCOMPARE(v.panelHeight, height);
        QCOMPARE(v.carbonSentenceTop, top);
    }

    void equalCostsKeepTheSelectionOrder()
    {
        // Both flat custom curves cost the same, below the drive: custom 1 stays ahead of custom 2.
        Project p;
        // Enabling both gives six cost lines, and two savings rows after the three fixed ones.
        p.settings.custom1Enabled = p.settings.custom2Enabled = true;
        const ResultsView v = p.results(Application::Fan);
        QStringList order;
        for (const CostLine &c : v.costList)
            order << MethodIdentifier(c.method);
        QCOMPARE(order, (QStringList{"CustomCurve1", "CustomCurve2", "VariableSpeedDrive", "InletVane", "OutletDamper",
                                     "NoSpeedControl"}));
        order.clear();
        for (const SavingsLine &r : v.savingsRows)
            order << MethodIdentifier(r.method);
        // The custom rows come last because savings rows run from the largest saving down, and
        // theirs are negative.
        QCOMPARE(order.mid(3), (QStringList{"CustomCurve1", "CustomCurve2"}));
        // Both save less than nothing: the saving carries a minus sign, the rest reads None / Never in red.
        const SavingsLine &last = v.savingsRows.last();
        QVERIFY(last.costText.startsWith(QStringLiteral("$ -")));
        QCOMPARE(last.energyText, QStringLiteral("None"));
        QCOMPARE(last.carbonText, QStringLiteral("None"));
        QCOMPARE(last.paybackText, QStringLiteral("Never"));
        QVERIFY(last.energyRed && last.carbonRed && last.paybackRed);
    }

    // Ascending trace: the minimum 1d swaps with 5a, giving 1d 3b 5c 5a; 5c is found first among
    // the equal keys and stays, so the earlier swap leaves the two 5s reversed.
    void selectionSortTies()
    {
        struct Entry
        {
            int key;
            char tag;
        };
        QList<Entry> list{{5, 'a'}, {3, 'b'}, {5, 'c'}, {1, 'd'}};
        SelectionSort(
            list, [](const Entry &e) { return e.key; }, false);
        QString order;
        for (const Entry &e : list)
            order += QLatin1Char(e.tag);
        // A stable sort would give "dbac".
        QCOMPARE(order, QStringLiteral("dbca"));

        // Descending mirrors it: 5d swaps with 1a, giving 5d 3b 1c 1a, and the two 1s end
        // reversed.
        QList<Entry> desc{{1, 'a'}, {3, 'b'}, {1, 'c'}, {5, 'd'}};
        SelectionSort(
            desc, [](const Entry &e) { return e.key; }, true);
        order.clear();
        for (const Entry &e : desc)
            order += QLatin1Char(e.tag);
        QCOMPARE(order, QStringLiteral("dbca"));
    }

    void savingsSortOnWholeUnits()
    {
        // Savings that differ below half a unit tie, and the tie keeps the rule's order, not the larger value.
        Project p;
        p.settings.custom1Enabled = p.settings.custom2Enabled = true;
        // Both custom curves copy the damper curve, so damper and both customs save 52,279 and
        // tie.
        p.curves[CurveId::Custom1] = p.curves[CurveId::Damper];
        p.curves[CurveId::Custom2] = p.curves[CurveId::Damper];
        // Index 9 is the tenth point, whose default duty is the trailing 0 in payback_data's
        // defaults, so the change adds no cost.
        p.curves[CurveId::Custom2][9] = 0.0031; // a hair cheaper at a point with no duty: same cost
        const ResultsView v = p.results(Application::Fan);
        QStringList order;
        for (const SavingsLine &r : v.savingsRows)
            order << MethodIdentifier(r.method);
        // Inlet vane saves less, 33,426, and follows; the three tied methods keep the order in
        // which the rule lists them.
        QCOMPARE(order, (QStringList{"NoSpeedControl", "OutletDamper", "CustomCurve1", "CustomCurve2", "InletVane"}));
    }

    // The incentive is per HP on a 150 HP motor. defaults spreads the duty over ten points summing
    // to 100; fullFlow puts it all on the first point, where the saving turns negative. One-time
    // 40 gives (12,000 − 6,000) / 80,406 ≈ 0.075; yearly 40 gives 12,000 / (80,406 + 6,000) ≈
    // 0.139.
    void payback_data()
    {
        QTest::addColumn<QString>("incentive");
        QTest::addColumn<bool>("yearly");
        QTest::addColumn<QString>("vfdCost");
        QTest::addColumn<QStringList>("duty");
        QTest::addColumn<QString>("firstRowPayback");
        QTest::addColumn<bool>("red");
        const QStringList defaults{"1", "2", "9", "17", "24", "17", "13", "11", "6", "0"};
        const QStringList fullFlow{"100", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("one-time none") << "0.0" << false << "12000" << defaults << "0.149 Years" << false;
        // 150 HP × 80 per HP covers the whole drive.
        QTest::newRow("one-time covers cost") << "80.0" << false << "12000" << defaults << "Immediately" << false;
        QTest::newRow("one-time partly") << "40.0" << false << "12000" << defaults << "0.075 Years" << false;
        QTest::newRow("yearly") << "40.0" << true << "12000" << defaults << "0.139 Years" << false;
        QTest::newRow("negative one-time") << "0.0" << false << "12000" << fullFlow << "Never" << true;
        // An empty expected text makes payback compute the time from the row's own saving instead.
        QTest::newRow("negative yearly outweighed") << "30.0" << true << "12000" << fullFlow << "" << false;
        QTest::newRow("negative yearly not") << "0.0" << true << "12000" << fullFlow << "Never" << true;
        QTest::newRow("free drive") << "0.0" << false << "0" << defaults << "Immediately" << false;
    }
    void payback()
    {
        QFETCH(QString, incentive);
        QFETCH(bool, yearly);
        QFETCH(QString, vfdCost);
        QFETCH(QStringList, duty);
        QFETCH(QString, firstRowPayback);
        QFETCH(bool, red);
        Project p;
        p.inputs.incentive = incentive;
        p.inputs.yearlyIncentive = yearly;
        p.inputs.vfdCost = vfdCost;
        // Each list has ten entries, one per duty point, and copy writes them over the defaults in
        // order.
        std::copy(duty.begin(), duty.end(), p.inputs.duty.begin());
        const ResultsView v = p.results(Application::Fan);
        const SavingsLine &row = v.savingsRows.first();
        if (firstRowPayback.isEmpty()) {
            // S + P × I > 0 although S < 0: a time, V / (S + P × I).
            QVERIFY(row.savings < 0);
            // 12,000 and 30 × 150 repeat this row's drive cost and yearly incentive.
            const double years = 12000 / (row.savings + 150 * 30.0);
            QCOMPARE(row.paybackText, FormatGrouped(3, years, Separators{}) + QStringLiteral(" Years"));
        } else {
            QCOMPARE(row.paybackText, firstRowPayback);
        }
        QCOMPARE(row.paybackRed, red);
    }

    // Arguments are used here as saving, horsepower, incentive per HP, drive cost and yearly flag.
    // No saving and no incentive gives Never; a yearly 10 × 150 = 1,500 pays 12,000 in 8 years; a
    // one-time 100 × 150 = 15,000 exceeds 12,000, so Immediately.
    void zeroSavingsWithYearlyIncentive()
    {
        const Payback none = ComputePayback(0, 150, 0, 12000, false);
        QCOMPARE(none.kind, Payback::Never);
        const Payback yearly = ComputePayback(0, 150, 10, 12000, true);
        QCOMPARE(yearly.kind, Payback::Years);
        QCOMPARE(yearly.years, 12000.0 / 1500.0);
        QCOMPARE(ComputePayback(100, 150, 100, 12000, false).kind, Payback::Immediately);
    }

    // A zero price makes every cost saving $ 0, yet all three rows stay, with dashes for energy
    // and carbon and no red.
    void zeroPriceShowsDashes()
    {
        Project p;
        p.inputs.price = QStringLiteral("0.00");
        const ResultsView v = p.results(Application::Fan);
        QCOMPARE(v.savingsRows.size(), 3);
        for (const SavingsLine &r : v.savingsRows) {
            QCOMPARE(r.energyText, QStringLiteral("-"));
            QCOMPARE(r.carbonText, QStringLiteral("-"));
            QVERIFY(!r.energyRed && !r.carbonRed);
            QCOMPARE(r.costText, QStringLiteral("$ 0"));
        }
    }

    // source is the CarbonFuel code and weight the WeightUnit value. Carbon is energy times the
    // fuel's factor whatever the unit: 804,064 × 0.419 ≈ 336,903, × 0.55 ≈ 442,235, × 0.1 ≈
    // 80,406; only the label follows the unit.
    void carbonSource_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("sentenceEnd");
        QTest::addColumn<QString>("weightLabel");
        QTest::addColumn<QString>("firstCarbon");
        QTest::newRow("coal lbs") << 0 << 0 << "Coal at 0.705 Lbs of CO2/kWh"
                                  << "(Lbs)"
                                  << "566,865";
        QTest::newRow("gas kg") << 1 << 1 << "Natural Gas at 0.419 Kg of CO2/kWh"
                                << "(Kg)"
                                << "336,903";
        QTest::newRow("oil") << 2 << 0 << "Oil at 0.550 Lbs of CO2/kWh"
                             << "(Lbs)"
                             << "442,235";
        QTest::newRow("user hydro") << 3 << 1 << "Hydro at 0.100 Kg of CO2/kWh"
                                    << "(Kg)"
                                    << "80,406";
    }
    void carbonSource()
    {
        QFETCH(int, source);
        QFETCH(int, weight);
        QFETCH(QString, sentenceEnd);
        QFETCH(QString, weightLabel);
        QFETCH(QString, firstCarbon);
        Project p;
        p.settings.carbonSource = UnitFromCode<CarbonFuel>(source);
        p.settings.weightUnit = WeightUnit(weight);
        // Code 3 takes its factor and its name from these two settings.
        p.settings.factors.user = 0.1;
        p.settings.userFuelTitle = QStringLiteral("Hydro");
        const ResultsView v = p.results(Application::Fan);
        QVERIFY2(v.carbonSentence.endsWith(QStringLiteral(" from ") + sentenceEnd), qPrintable(v.carbonSentence));
        QCOMPARE(v.weightLabel, weightLabel);
        QCOMPARE(v.savingsRows.first().carbonText, firstCarbon);
    }

    // Without a fuel the page gets no sentence and empty carbon texts, while energy is still
    // computed.
    void noFuelChosenLeavesCarbonToThePage()
    {
        Project p;
        p.settings.carbonSource = std::nullopt;
        const ResultsView v = p.results(Application::Fan);
        QVERIFY(!v.carbonKnown);
        QVERIFY(v.carbonSentence.isEmpty());
        QCOMPARE(v.savingsRows.first().energyText, QStringLiteral("804,064"));
        QVERIFY(v.savingsRows.first().carbonText.isEmpty());
    }

    // 1.0 instead of 0.7457 raises the no-control cost from 103,142 to 103,142 / 0.7457 ≈ 138,316.
    void kilowattProject()
    {
        Project p;
        p.powerFactor = 1.0;
        const ResultsView v = p.results(Application::Fan);
        QCOMPARE(v.costList.last().text, QStringLiteral("$ 138,316"));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestResults)
#include "tst_results.moc"
