/*
 * Checks the energy estimate end to end: default parameters become EstimateInputs, ComputeEstimate
 * fills an EnergyEstimate for one application, and the tests read back hours, per-point power,
 * hourly cost rates and annual costs for each control method. The expected figures are traced by
 * hand from the defaults, so the numbers in the curves are the contract. Further tests cover the
 * helpers on their own: annual hours, power fractions, the working curves after startup, which
 * methods are compared for each application, and the duty-cycle check.
 */
#include "ScriptedPrompter.h"
#include "core/engine/ComputeEstimate.h"
#include "core/engine/DutyCycle.h"
#include "core/params/ParameterTable.h"

#include <QTest>
#include <cmath>

namespace {

// One Separators object shared by every helper and test, so inputs and duty texts are parsed with
// the same separators throughout.
const Separators Seps;

// A project with every default, as the analysis window shows it.
EstimateInputs defaultInputs()
{
    // ParameterTable takes the prompter, so the prompter is declared first. DefineAllParameters
    // must run before FromParameters reads the values.
    ScriptedPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    return EstimateInputs::FromParameters(table, Seps);
}

// Runs ComputeEstimate on a fresh EnergyEstimate each time, so no figures carry over between
// calls, and returns only the figures of the application asked for. By default it uses the curves
// as they stand after startup and a power factor of 0.7457.
EstimateFigures compute(Application app, const EstimateInputs &in,
                        const WorkingCurves &curves = WorkingCurves::AfterStartup(), double powerFactor = 0.7457)
{
    EnergyEstimate estimate;
    ComputeEstimate(estimate, app, in, curves, powerFactor, Seps);
    return estimate.of(app);
}

Curve curve(std::initializer_list<double> values)
{
    // Value-initialised, so any flow point not given in the list stays 0.
    Curve c{};
    std::copy(values.begin(), values.end(), c.begin());
    return c;
}

void compareCurves(const Curve &actual, const Curve &expected)
{
    for (int k = 0; k < FlowPointCount; ++k) {
        // Compares with an absolute tolerance of 1e-9 because rates and hours come from
        // floating-point products; the failure message prints the actual value with 17 significant
        // digits so the drift shows.
        if (std::fabs(actual[k] - expected[k]) > 1e-9)
            QFAIL(qPrintable(QStringLiteral("point %1: %2 != %3").arg(k).arg(actual[k], 0, 'g', 17).arg(expected[k])));
    }
}

} // namespace

class TestEstimate : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleFan()
    {
        const EstimateFigures e = compute(Application::Fan, defaultInputs());
        QCOMPARE(e.AnnualHours, 8760);
        // Each point's hours are its default duty share of 8760: 1 % gives 87.6, 24 % gives
        // 2102.4, and the last point's 0 % gives 0.
        compareCurves(e.HoursAtPoint, curve({87.6, 175.2, 788.4, 1489.2, 2102.4, 1489.2, 1138.8, 963.6, 525.6, 0}));
        QCOMPARE(e.TotalHours, 8760.0);
        QCOMPARE(e.PricePerKWh, 0.10);
        // Drive rate at 100 % flow: 150 × 0.7457 × 0.10 / (0.95 × 0.97) ≈ 12.138, rounded to
        // 12.14, where 0.97 is the drive efficiency. Lower points follow the cube of flow, down to
        // 0.15 shaft power at 10 %.
        compareCurves(e.costRate(ControlMethod::VariableSpeedDrive),
                      curve({12.14, 8.85, 6.21, 4.16, 2.62, 1.52, 0.78, 0.33, 0.10, 0.01}));
        // Damper at 90 % flow: 150 × 0.729 / 0.768 ≈ 142.38 shaft power, then × 0.7457 × 0.10 /
        // 0.95 ≈ 11.18, with no drive efficiency in the divisor.
        compareCurves(e.costRate(ControlMethod::OutletDamper),
                      curve({11.77, 11.18, 10.52, 9.85, 9.12, 8.32, 7.46, 6.49, 5.23, 3.92}));
        // 0.15 / 0.010 × 0.7457 × 0.10 / 0.95 at 10 % flow: the working curve holds 0.010, not 0.0104.
        compareCurves(e.costRate(ControlMethod::InletVane),
                      curve({11.77, 10.60, 9.42, 8.24, 7.06, 5.89, 4.71, 3.49, 2.35, 1.18}));
        // No speed control costs 150 × 0.7457 × 0.10 / 0.95 ≈ 11.7742 per hour at every point.
        // 11.7742 × 8760 gives 103142.08, so the unrounded rate is multiplied here, not 11.77.
        QCOMPARE(std::round(e.annualCost(ControlMethod::NoSpeedControl) * 100) / 100, 103142.08);
        // The drive's annual cost sums each rounded rate times its point's hours: 12.14 × 87.6 +
        // 8.85 × 175.2 + … + 0.10 × 525.6 = 22735.704, which rounds to 22735.70.
        QCOMPARE(std::round(e.annualCost(ControlMethod::VariableSpeedDrive) * 100) / 100, 22735.70);
        QCOMPARE(std::round(e.annualCost(ControlMethod::OutletDamper) * 100) / 100, 75014.51);
        QCOMPARE(std::round(e.annualCost(ControlMethod::InletVane) * 100) / 100, 56162.11);
        // Shaft power of the drive at 100 % and 10 % flow.
        QCOMPARE(e.power(ControlMethod::VariableSpeedDrive)[0], 150.0);
        // 150 × 0.1³ = 0.15, checked with a tolerance because the cube of 0.1 is not exact in
        // binary.
        QVERIFY(std::fabs(e.power(ControlMethod::VariableSpeedDrive)[9] - 0.15) < 1e-12);
    }

    // The pump's throttling valve costs the same as the fan's outlet damper, and the drive and
    // no-control costs do not depend on the application. Methods that an application lacks report
    // 0.
    void pumpValveEqualsFanDamper()
    {
        const EstimateInputs in = defaultInputs();
        const EstimateFigures fan = compute(Application::Fan, in);
        const EstimateFigures pump = compute(Application::Pump, in);
        QCOMPARE(pump.annualCost(ControlMethod::VariableSpeedDrive), fan.annualCost(ControlMethod::VariableSpeedDrive));
        QCOMPARE(pump.annualCost(ControlMethod::ThrottlingValve), fan.annualCost(ControlMethod::OutletDamper));
        QCOMPARE(pump.annualCost(ControlMethod::NoSpeedControl), fan.annualCost(ControlMethod::NoSpeedControl));
        // The pump has no damper or vane arrays.
        QCOMPARE(pump.annualCost(ControlMethod::OutletDamper), 0.0);
        QCOMPARE(pump.annualCost(ControlMethod::InletVane), 0.0);
    }

    // Both applications are computed into one EnergyEstimate; changing motorPower before the pump
    // run must leave the fan's stored 150 as it is.
    void eachApplicationKeepsItsFigures()
    {
        EnergyEstimate estimate;
        EstimateInputs in = defaultInputs();
        ComputeEstimate(estimate, Application::Fan, in, WorkingCurves::AfterStartup(), 0.7457, Seps);
        in.motorPower = QStringLiteral("10.0");
        ComputeEstimate(estimate, Application::Pump, in, WorkingCurves::AfterStartup(), 0.7457, Seps);
        QCOMPARE(estimate.of(Application::Fan).MotorPower, 150.0);
        QCOMPARE(estimate.of(Application::Pump).MotorPower, 10.0);
    }

    void annualHours_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("weeks");
        QTest::addColumn<int>("annual");
        // 24 × 7 × 52 would give 8736, yet the full year is expected as 8760. Fifty-one weeks (24
        // × 7 × 51 = 8568) and half days (12 × 7 × 52 = 4368) are the plain product.
        QTest::newRow("full year") << 24 << 7 << 52 << 8760;
        QTest::newRow("51 weeks") << 24 << 7 << 51 << 8568;
        QTest::newRow("half days") << 12 << 7 << 52 << 4368;
        QTest::newRow("one hour") << 1 << 1 << 1 << 1;
    }
    void annualHours()
    {
        QFETCH(int, hours);
        QFETCH(int, days);
        QFETCH(int, weeks);
        QFETCH(int, annual);
        // The same count is checked through the helper directly and through the texts of
        // EstimateInputs, so the parsing path must agree with it.
        QCOMPARE(AnnualHoursFor(hours, days, weeks), annual);
        EstimateInputs in = defaultInputs();
        in.hoursPerDay = QString::number(hours);
        in.daysPerWeek = QString::number(days);
        in.weeksPerYear = QString::number(weeks);
        QCOMPARE(compute(Application::Fan, in).AnnualHours, annual);
    }

    void rateBelowHalfAHundredthAddsNothing()
    {
        EstimateInputs in = defaultInputs();
        in.price = QStringLiteral("2.00");
        // Every hour falls at the 10 % point, so the annual cost rests on that one rounded rate
        // alone.
        in.duty = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "100"};
        const EstimateFigures e = compute(Application::Fan, in);
        // 0.15 × 0.7457 × 0.02 / (0.95 × 0.97) ≈ 0.0024 per hour.
        QCOMPARE(e.costRate(ControlMethod::VariableSpeedDrive)[9], 0.0);
        QCOMPARE(e.annualCost(ControlMethod::VariableSpeedDrive), 0.0);
    }

    void fullFlowOnlyMakesEverySavingNegative()
    {
        EstimateInputs in = defaultInputs();
        // Every hour is at full flow, where every throttling curve is 1 and only the drive adds
        // its 0.97 efficiency loss.
        in.duty = {"100", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
        const EstimateFigures e = compute(Application::Fan, in);
        const double vfd = e.annualCost(ControlMethod::VariableSpeedDrive);
        for (ControlMethod m : {ControlMethod::NoSpeedControl, ControlMethod::OutletDamper, ControlMethod::InletVane}) {
            QVERIFY(e.annualCost(m) < vfd);
            // Every throttling method costs what no speed control costs, within the rate's rounding.
            QVERIFY(std::fabs(e.annualCost(m) - e.annualCost(ControlMethod::NoSpeedControl)) <= 0.005 * 8760);
        }
    }

    void kilowattsScaleEveryCost()
    {
        const EstimateInputs in = defaultInputs();
        const EstimateFigures hp = compute(Application::Fan, in);
        // Power factor 1.0 in place of 0.7457. The unrounded no-control cost scales by exactly 1 /
        // 0.7457, and the drive's rounded rates may drift by half a cent per hour, hence the 0.005
        // × 8760 bound.
        const EstimateFigures kw = compute(Application::Fan, in, WorkingCurves::AfterStartup(), 1.0);
        const double ratio =
            kw.annualCost(ControlMethod::NoSpeedControl) / hp.annualCost(ControlMethod::NoSpeedControl);
        QVERIFY(std::fabs(ratio - 1 / 0.7457) < 1e-12);
        // The per-point costs scale too, up to the rounding of each rate.
        QVERIFY(std::fabs(kw.annualCost(ControlMethod::VariableSpeedDrive) -
                          hp.annualCost(ControlMethod::VariableSpeedDrive) / 0.7457) < 0.005 * 8760);
    }

    void customCurvesAlwaysComputed()
    {
        WorkingCurves curves = WorkingCurves::AfterStartup();
        // Point 0 of the second custom curve is 1 and all the others are 0.5, which halves the
        // efficiency, so power doubles at those points.
        curves[CurveId::Custom2] = curve({1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
        const EstimateFigures e = compute(Application::Pump, defaultInputs(), curves);
        // A flat 1.000 curve draws exactly the cube-law power: cheaper than the drive by its losses.
        QVERIFY(e.annualCost(ControlMethod::CustomCurve1) < e.annualCost(ControlMethod::VariableSpeedDrive));
        // At index 4 (60 % flow) the default first custom curve divides by 1, giving the drive's
        // cube-law shaft power.
        QCOMPARE(e.power(ControlMethod::CustomCurve1)[4], e.power(ControlMethod::VariableSpeedDrive)[4]);
        QCOMPARE(e.power(ControlMethod::CustomCurve2)[4], e.power(ControlMethod::VariableSpeedDrive)[4] / 0.5);
    }

    void zeroEfficienciesStayFinite()
    {
        WorkingCurves curves = WorkingCurves::AfterStartup();
        // Zeroed curves would otherwise divide by zero; the estimate must use SmallestEfficiency
        // both for the drive efficiency and for each zero curve point.
        curves[CurveId::Vfd].fill(0);
        curves[CurveId::Damper].fill(0);
        const EstimateFigures e = compute(Application::Fan, defaultInputs(), curves);
        for (ControlMethod m : MethodsWithArrays(Application::Fan)) {
            QVERIFY(std::isfinite(e.annualCost(m)));
            for (double v : e.costRate(m))
                QVERIFY(std::isfinite(v));
        }
        QCOMPARE(e.DriveEfficiency, SmallestEfficiency);
        // A zero point is taken as the smallest curve value the settings hold.
        QCOMPARE(e.power(ControlMethod::OutletDamper)[0], 150.0 / SmallestEfficiency);
    }

    void powerFractions()
    {
        const WorkingCurves curves = WorkingCurves::AfterStartup();
        // Index k is flow (100 − 10k) %, and the fraction is the cube of flow over the method's
        // curve point: damper at index 1 gives 0.9³ / 0.768 = 0.729 / 0.768, and vane at index 5
        // gives 0.125 / 0.25 = 0.5.
        QCOMPARE(PowerFraction(ControlMethod::NoSpeedControl, 5, curves), 1.0);
        QVERIFY(std::fabs(PowerFraction(ControlMethod::VariableSpeedDrive, 5, curves) - 0.125) < 1e-15);
        QVERIFY(std::fabs(PowerFraction(ControlMethod::OutletDamper, 1, curves) - 0.729 / 0.768) < 1e-12);
        QVERIFY(std::fabs(PowerFraction(ControlMethod::OutletDamper, 5, curves) - 0.125 / 0.177) < 1e-12);
        QVERIFY(std::fabs(PowerFraction(ControlMethod::InletVane, 1, curves) - 0.9) < 1e-12);
        QVERIFY(std::fabs(PowerFraction(ControlMethod::InletVane, 5, curves) - 0.5) < 1e-12);
        QCOMPARE(PowerFraction(ControlMethod::CustomCurve1, 3, curves),
                 PowerFraction(ControlMethod::VariableSpeedDrive, 3, curves));
    }

    void workingCurvesAfterStartup()
    {
        const WorkingCurves w = WorkingCurves::AfterStartup();
        // Both curves start at 1 for full flow, so the throttling methods draw full power there.
        compareCurves(w[CurveId::Damper], curve({1, 0.768, 0.573, 0.410, 0.279, 0.177, 0.101, 0.049, 0.018, 0.003}));
        compareCurves(w[CurveId::Vane], curve({1, 0.81, 0.64, 0.49, 0.36, 0.25, 0.16, 0.091, 0.04, 0.010}));
        QCOMPARE(w.driveEfficiency(), 0.97);
    }

    void methodsCompared_data()
    {
        QTest::addColumn<int>("app");
        QTest::addColumn<bool>("c1");
        QTest::addColumn<bool>("c2");
        QTest::addColumn<QStringList>("methods");
        // app is cast to Application: 1 for the fan, 2 for the pump. Custom methods are appended
        // after the built-in ones, and only for the flags that are set.
        QTest::newRow("fan") << 1 << false << false
                             << QStringList{"NoSpeedControl", "VariableSpeedDrive", "OutletDamper", "InletVane"};
        QTest::newRow("fan both custom") << 1 << true << true
                                         << QStringList{"NoSpeedControl", "VariableSpeedDrive", "OutletDamper",
                                                        "InletVane",      "CustomCurve1",       "CustomCurve2"};
        QTest::newRow("pump") << 2 << false << false
                              << QStringList{"NoSpeedControl", "VariableSpeedDrive", "ThrottlingValve"};
        QTest::newRow("pump custom 2") << 2 << false << true
                                       << QStringList{"NoSpeedControl", "VariableSpeedDrive", "ThrottlingValve",
                                                      "CustomCurve2"};
    }
    void methodsCompared()
    {
        QFETCH(int, app);
        QFETCH(bool, c1);
        QFETCH(bool, c2);
        QFETCH(QStringList, methods);
        QStringList names;
        for (ControlMethod m : MethodsCompared(static_cast<Application>(app), c1, c2))
            names << MethodIdentifier(m);
        QCOMPARE(names, methods);
    }

    void dutyCycleCheck_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<int>("total");
        // The ten texts are summed as whole percentages; the check passes only at exactly 100.
        QTest::newRow("defaults") << QStringList{"1", "2", "9", "17", "24", "17", "13", "11", "6", "0"} << true << 100;
        QTest::newRow("95") << QStringList{"1", "2", "9", "17", "19", "17", "13", "11", "6", "0"} << false << 95;
        QTest::newRow("101") << QStringList{"1", "2", "9", "17", "25", "17", "13", "11", "6", "0"} << false << 101;
        // Empty texts count as 0.
        QTest::newRow("empty count 0") << QStringList{"100", "", "", "", "", "", "", "", "", ""} << true << 100;
        // Each text is cut to five characters before summing, so 100000 counts as 10000.
        QTest::newRow("cut to 5 characters")
            << QStringList{"100000", "", "", "", "", "", "", "", "", ""} << false << 10000;
    }
    void dutyCycleCheck()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, passed);
        QFETCH(int, total);
        DutyTexts duty;
        // DutyTexts has a fixed size, so each row supplies exactly ten texts.
        std::copy(texts.begin(), texts.end(), duty.begin());
        const DutyCheck check = CheckDutyCycle(duty, Seps);
        QCOMPARE(check.passed, passed);
        QCOMPARE(check.total, total);
        if (passed) {
            QVERIFY(check.message.isEmpty());
        } else {
            // The two sentences of the message are separated by a carriage return alone.
            QCOMPARE(check.message, QStringLiteral("Total Duty Cycle Percentages should equal 100%\r"
                                                   "Percentages entered currently equal: %1%")
                                        .arg(total));
        }
    }

    void zeroDutyPointAddsNothing()
    {
        const EstimateFigures e = compute(Application::Fan, defaultInputs());
        // The default duty at the 10 % point is 0 %, so its cost must be exactly 0 for every
        // method with arrays.
        for (ControlMethod m : MethodsWithArrays(Application::Fan))
            QCOMPARE(e.cost(m)[9], 0.0);
    }
};

// The .moc include supplies the meta-object code that Q_OBJECT needs for this class, which is
// declared in this source file.
QTEST_GUILESS_MAIN(TestEstimate)
#include "tst_estimate.moc"
