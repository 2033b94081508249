// The realistic savings model: the system curve, the motor's and the drive's part-load losses, and the figures
// built from them beside the estimate. Every expected number below is worked by hand from the formulas in the
// comments, not by the code under test.
#include "ScriptedPrompter.h"
#include "core/AppState.h"
#include "core/charts/RealisticCharts.h"
#include "core/economics/ProjectEconomics.h"
#include "core/engine/EstimateInputs.h"
#include "core/params/ProjectFile.h"
#include "core/realistic/DriveLossTable.h"
#include "core/realistic/MotorPartLoad.h"
#include "core/realistic/RealisticEstimate.h"
#include "core/realistic/SystemCurve.h"
#include "core/reports/ProjectReport.h"
#include "core/session/ProjectSession.h"
#include "core/session/RealisticSession.h"

#include <QTest>

#include <memory>

namespace {

// The default drive losses: (0,25) (0,50) (0,100) (50,25) (50,50) (50,100) (90,50) (90,100).
const std::array<double, 8> DefaultLosses = {0.9, 1.1, 1.7, 1.1, 1.4, 2.1, 1.6, 2.4};

// A project opened as the program and kelvadra-cli open it, estimated.
struct Project
{
    ScriptedPrompter prompter;
    std::unique_ptr<AppState> state = std::make_unique<AppState>(prompter);

    explicit Project(const QString &fixture)
    {
        AppState &s = *state;
        s.params.DefineAllParameters();
        ApplyStartupDefaults(s);
        const QString path = QStringLiteral(KELVADRA_FIXTURES "/") + fixture;
        const ProjectReadResult r = OpenProject(s, path, prompter);
        if (!r || !HasEstimate(r))
            qFatal("cannot open %s", qPrintable(path));
        estimate();
    }

    void estimate()
    {
        ComputeProjectEstimate(*state, EstimateInputs::FromParameters(state->params, state->project.Seps));
    }
    // The pump the hand-worked cases use: motor 100 kW at 95 %, energy at 10 cents per kWh.
    void makeWorkedPump()
    {
        state->params.setValue(5, 100);
        state->params.setValue(6, 95);
        state->params.setValue(4, 10);
        state->project.ApplicationType = Application::Pump;
        estimate();
    }
    void set(const char *key, const char *value)
    {
        QVERIFY2(state->project.Extensions.set(QLatin1String(key), QLatin1String(value)), key);
    }
    const EstimateFigures &classic() const { return state->estimate.of(ApplicationOf(state->project)); }
    RealisticEstimate realistic() const { return ProjectRealisticAlways(*state); }
};

double savingsAgainst(const EstimateFigures &e, ControlMethod m)
{
    return e.annualCost(m) - e.annualCost(ControlMethod::VariableSpeedDrive);
}

} // namespace

class TestRealistic : public QObject
{
    Q_OBJECT

private slots:
    // n = sqrt((hs + (a - hs) q²) / a), x = q / n, S = q (hs + (1 - hs) q²) / (2x - x²).
    void systemCurve_data()
    {
        QTest::addColumn<double>("hs");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("shaft");
        // Pump, hs 0.4, a 1.25. q 1: n² = (0.4 + 0.85) / 1.25 = 1, the design point.
        QTest::newRow("pump 100 %") << 0.4 << 1.0 << 1.0 << 1.0 << 1.0;
        // q 0.5: n² = (0.4 + 0.85 × 0.25) / 1.25 = 0.49, n = 0.7; x = 5/7, 2x - x² = 45/49;
        // S = 0.5 × (0.4 + 0.6 × 0.25) × 49/45 = 0.275 × 49/45 = 0.299444 (the cube law: 0.125).
        QTest::newRow("pump 50 %") << 0.4 << 0.5 << 0.7 << 5.0 / 7 << 0.275 * 49 / 45;
        // q 0.3: n² = (0.4 + 0.85 × 0.09) / 1.25 = 0.3812, n = 0.617414; x = 0.485898, 2x - x² = 0.735700;
        // S = 0.3 × 0.454 / 0.735700 = 0.185130.
        QTest::newRow("pump 30 %") << 0.4 << 0.3 << 0.617414 << 0.485898 << 0.185130;
        // Fan at a 0.3 set-point. q 0.5: n² = (0.3 + 0.95 × 0.25) / 1.25 = 0.43, n = 0.655744; x = 0.762493,
        // 2x - x² = 0.943590; S = 0.5 × 0.475 / 0.943590 = 0.251698.
        QTest::newRow("fan 50 %") << 0.3 << 0.5 << 0.655744 << 0.762493 << 0.251698;
        // q 0.1: n² = (0.3 + 0.95 × 0.01) / 1.25 = 0.2476, n = 0.497594; x = 0.200967; S = 0.1 × 0.307 / 0.361545.
        QTest::newRow("fan 10 %") << 0.3 << 0.1 << 0.497594 << 0.200967 << 0.084913;
        // No static part: the affinity laws, n = q, x = 1, S = q³.
        QTest::newRow("cube law") << 0.0 << 0.6 << 0.6 << 1.0 << 0.6 * 0.6 * 0.6;
    }

    void systemCurve()
    {
        QFETCH(double, hs);
        QFETCH(double, q);
        QFETCH(double, speed);
        QFETCH(double, x);
        QFETCH(double, shaft);
        const SystemCurve c{hs, 1.25};
        QVERIFY2(qAbs(c.speedAt(q) - speed) < 1e-6, qPrintable(QString::number(c.speedAt(q), 'f', 8)));
        QVERIFY2(qAbs(c.equivalentFlow(q) - x) < 1e-6, qPrintable(QString::number(c.equivalentFlow(q), 'f', 8)));
        QVERIFY2(qAbs(c.shaftFraction(q) - shaft) < 1e-6, qPrintable(QString::number(c.shaftFraction(q), 'f', 8)));
        // The power gives the flow back: a logged power is read through the same curve.
        QVERIFY2(qAbs(c.flowAtShaftFraction(shaft) - q) < 1e-5,
                 qPrintable(QString::number(c.flowAtShaftFraction(shaft), 'f', 8)));
        // Where the machine runs, its head at that speed is the system's.
        QVERIFY(qAbs(c.machineHead(q, c.speedAt(q)) - c.systemHead(q)) < 1e-12);
    }

    // Across the keys' whole range every flow up to 110 % comes back from its power, power that no flow draws
    // is no flow, and power above 110 % flow stays above it.
    void flowFromShaftPower()
    {
        for (double hs : {0.0, 0.05, 0.4, 0.95})
            for (double a : {1.05, 1.25, 2.5}) {
                const SystemCurve c{hs, a};
                for (int percent = 1; percent <= 110; ++percent) {
                    const double q = percent / 100.0;
                    const double back = c.flowAtShaftFraction(c.shaftFraction(q));
                    QVERIFY2(qAbs(back - q) < 1e-9,
                             qPrintable(
                                 QStringLiteral("hs %1, a %2, q %3: %4").arg(hs).arg(a).arg(q).arg(back, 0, 'g', 12)));
                }
                QCOMPARE(c.flowAtShaftFraction(0), 0.0);
                QCOMPARE(c.flowAtShaftFraction(c.shaftFraction(1e-9) * 0.999) == 0, hs > 0);
                QVERIFY(c.flowAtShaftFraction(c.shaftFraction(1.1) * 1.01) > 1.1);
            }
    }

    // λ(L) = (1/η1 - 1)(s + (1 - s) L²), η = L / (L + λ).
    void motorPartLoad_data()
    {
        QTest::addColumn<double>("eta1");
        QTest::addColumn<double>("share");
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("efficiency");
        // Full load gives the nameplate efficiency back: λ(1) = λ1.
        QTest::newRow("full load") << 0.95 << 0.3 << 1.0 << 0.95;
        // η1 0.9, s 0.3, L 0.5: λ = (1/9)(0.3 + 0.7 × 0.25) = 0.052778, η = 0.5 / 0.552778 = 0.904523.
        QTest::newRow("half load") << 0.9 << 0.3 << 0.5 << 0.904523;
        // The pump's 50 % point: L = 0.299444, λ = 0.052632 × (0.3 + 0.7 × 0.089667) = 0.019093, η = 0.940060.
        QTest::newRow("pump 50 % flow") << 0.95 << 0.3 << 0.275 * 49 / 45 << 0.940060;
        // No fixed losses: λ ∝ L², so η rises as the load falls: λ = 0.111111 × 0.04 = 0.004444, η = 0.978261.
        QTest::newRow("copper losses only") << 0.9 << 0.0 << 0.2 << 0.978261;
        // Best where fixed and variable losses are equal: L² = 0.3 / 0.7, L = 0.654654, λ = (1/9) × 0.6 = 0.066667,
        // η = 0.654654 / 0.721321 = 0.907577, above the full-load 0.9.
        QTest::newRow("best point") << 0.9 << 0.3 << 0.654654 << 0.907577;
        // All fixed: λ = 0.111111, η = 0.2 / 0.311111 = 0.642857.
        QTest::newRow("fixed losses only") << 0.9 << 1.0 << 0.2 << 0.642857;
        QTest::newRow("no load") << 0.9 << 0.3 << 0.0 << 0.0;
    }

    void motorPartLoad()
    {
        QFETCH(double, eta1);
        QFETCH(double, share);
        QFETCH(double, load);
        QFETCH(double, efficiency);
        const MotorPartLoad m{eta1, share};
        QVERIFY2(qAbs(m.efficiencyAt(load) - efficiency) < 1e-6, qPrintable(QString::number(m.efficiencyAt(load))));
    }

    // Rows at speeds 0, 50, 90 over torques 25, 50, 100; the 90 % row's 25 % point is 1.6 - (1.4 - 1.1) = 1.3.
    void driveLosses_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("torque");
        QTest::addColumn<double>("loss");
        QTest::newRow("point 0/25") << 0.0 << 25.0 << 0.9;
        QTest::newRow("point 0/100") << 0.0 << 100.0 << 1.7;
        QTest::newRow("point 50/50") << 50.0 << 50.0 << 1.4;
        QTest::newRow("point 90/50") << 90.0 << 50.0 << 1.6;
        QTest::newRow("point 90/100") << 90.0 << 100.0 << 2.4;
        QTest::newRow("between speeds") << 25.0 << 25.0 << 1.0;            // (0.9 + 1.1) / 2
        QTest::newRow("between torques") << 50.0 << 75.0 << 1.75;          // (1.4 + 2.1) / 2
        QTest::newRow("90 % row at 25 %") << 90.0 << 25.0 << 1.3;          // the 50 % row's step
        QTest::newRow("full speed and torque") << 100.0 << 100.0 << 2.475; // 2.4 + (2.4 - 2.1) × 10/40
        QTest::newRow("above full torque") << 50.0 << 120.0 << 2.38;       // 2.1 + 0.7 × 20/50
        QTest::newRow("no-load at standstill") << 0.0 << 0.0 << 0.7;       // 0.9 - (1.1 - 0.9)
        QTest::newRow("little torque") << 0.0 << 10.0 << 0.78;             // 0.7 + 0.2 × 10/25
        // The pump's 50 % point: speed 70 %, torque 0.299444 / 0.7 = 42.78 %: at 50 % speed
        // 1.1 + 0.3 × 17.78/25 = 1.31333, at 90 % 1.3 + 0.3 × 17.78/25 = 1.51333; halfway: 1.41333.
        QTest::newRow("pump 50 % flow") << 70.0 << 100 * 0.275 * 49 / 45 / 0.7 << 1.413333;
    }

    void driveLosses()
    {
        QFETCH(double, speed);
        QFETCH(double, torque);
        QFETCH(double, loss);
        const DriveLossTable t(DefaultLosses);
        QVERIFY2(qAbs(t.lossAt(speed, torque) - loss) < 1e-6, qPrintable(QString::number(t.lossAt(speed, torque))));
    }

    void driveNoLoadLossNeverNegative()
    {
        // 2 × 0.2 - 1.0 < 0: the row runs to zero at no torque, not below.
        const DriveLossTable t({0.2, 1.0, 2.0, 0.2, 1.0, 2.0, 1.0, 2.0});
        QCOMPARE(t.lossAt(0, 0), 0.0);
        QVERIFY(qAbs(t.lossAt(0, 12.5) - 0.1) < 1e-12);
    }

    // Static fraction 0 with both part-load switches off is the estimate, to the last bit, whatever the project.
    void switchedOffIsTheEstimate_data()
    {
        QTest::addColumn<QString>("fixture");
        for (const char *f :
             {"fan_defaults.KVD", "pump_custom_curve.KVD", "kw_euro.KVD", "yearly_incentive.KVD", "handwritten.KVD"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void switchedOffIsTheEstimate()
    {
        QFETCH(QString, fixture);
        Project p(fixture);
        p.set("model", "realistic");
        p.set("motor.part_load", "off");
        p.set("drive.part_load", "off");
        const RealisticEstimate r = p.realistic();
        const EstimateFigures &e = p.classic();
        QCOMPARE(r.figures.AnnualCost, e.AnnualCost);
        QCOMPARE(r.figures.CostRate, e.CostRate);
        QCOMPARE(r.figures.CostAtPoint, e.CostAtPoint);
        QCOMPARE(r.figures.PowerAtPoint, e.PowerAtPoint);
        for (const RealisticPoint &pt : r.points) {
            QCOMPARE(pt.inputPower, pt.cubeLawInput);
            QVERIFY(!pt.recirculation);
        }
        // The results rows are then the estimate's, texts and all.
        const ResultsSettings settings = ResultsSettings::FromProject(p.state->project);
        const ResultsView a = ProjectResults(*p.state, settings);
        const ResultsView b = RealisticResults(*p.state, r, settings);
        QCOMPARE(b.costList.size(), a.costList.size());
        for (qsizetype i = 0; i < a.costList.size(); ++i)
            QCOMPARE(b.costList[i].text, a.costList[i].text);
        for (qsizetype i = 0; i < a.savingsRows.size(); ++i)
            QCOMPARE(b.savingsRows[i].paybackText, a.savingsRows[i].paybackText);
    }

    // The whole chain at the pump's 50 % point, motor 100 kW at 95 %: input = (S + λ(S) + drive loss) × P
    // = (0.299444 + 0.019093 + 0.014133) × 100 = 33.2671 kW, against 0.125 × 100 / (0.95 × 0.97) = 13.5648 kW
    // by the cube law. Cost rate: 33.2671 kW × 0.10 /kWh = 3.33 an hour.
    void pumpChain()
    {
        Project p(QStringLiteral("kw_euro.KVD"));
        p.makeWorkedPump();
        p.set("model", "realistic");
        p.set("system.static_fraction", "0.4");
        const RealisticEstimate r = p.realistic();
        QVERIFY(p.state->project.PowerInKW);
        QVERIFY(qAbs(p.classic().DriveEfficiency - 0.97) < 1e-7); // the setting is a float
        const RealisticPoint &half = r.points[5];
        QVERIFY(qAbs(half.speed - 0.7) < 1e-12);
        QVERIFY(qAbs(half.motorEfficiency - 0.940060) < 1e-6);
        QVERIFY(qAbs(half.driveLoss - 1.413333) < 1e-6);
        QVERIFY(qAbs(half.inputPower - 33.267077) < 1e-5);
        QVERIFY(qAbs(half.cubeLawInput - 13.564840) < 1e-5);
        QCOMPARE(r.figures.costRate(ControlMethod::VariableSpeedDrive)[5], 3.33);
        QCOMPARE(r.figures.cost(ControlMethod::VariableSpeedDrive)[5], 3.33 * p.classic().HoursAtPoint[5]);
        // At 30 % flow the pump runs left of half its best flow (x = 0.486); at 40 % it does not (x = 0.611).
        QVERIFY(r.points[7].recirculation);
        QVERIFY(!r.points[6].recirculation);
        QVERIFY(!r.points[9].lowSpeed); // n = 0.57 with the static head
        // No speed control runs at full load, as in the estimate.
        QCOMPARE(r.figures.annualCost(ControlMethod::NoSpeedControl),
                 p.classic().annualCost(ControlMethod::NoSpeedControl));
    }

    // With both models on, the economics count the realistic savings. The pump of pumpChain: at 50 % flow its
    // drive draws 33.267077 kW (worked out above); without speed control the motor draws 100 / 0.95 kW at any
    // flow. One year, no discount: the flow of year 1 is the saving itself.
    void economicsTakeTheRealisticSavings()
    {
        Project p(QStringLiteral("kw_euro.KVD"));
        p.makeWorkedPump();
        for (const auto &[key, value] : {std::pair{"economics", "on"},
                                         {"economics.life_years", "1"},
                                         {"economics.discount_rate", "0"},
                                         {"economics.energy_escalation", "0"},
                                         {"economics.demand_rate", "10"},
                                         {"economics.peak_flow", "50"}})
            p.set(key, value);
        ResultsView view;
        view.savingsRows.append(SavingsLine{});
        const std::optional<EconomicsResult> classic = ProjectEconomics(*p.state, view, false);
        QVERIFY(classic);

        p.set("model", "realistic");
        p.set("system.static_fraction", "0.4");
        const std::optional<EconomicsResult> realistic = ProjectEconomics(*p.state, view, false);
        QVERIFY(realistic);
        const MethodEconomics &m = realistic->methods.value(0);
        QCOMPARE(m.method, ControlMethod::NoSpeedControl);
        QVERIFY(qAbs(m.demandSaving - 12 * 10 * (100 / 0.95 - 33.267077)) < 1e-3);
        const EstimateFigures &r = p.realistic().figures;
        const double saving =
            r.annualCost(ControlMethod::NoSpeedControl) - r.annualCost(ControlMethod::VariableSpeedDrive);
        QCOMPARE(m.energySaving, saving);
        QCOMPARE(m.cashFlows.value(1), saving + m.demandSaving);
        // The static head makes the drive draw more, so the realistic saving is the smaller one.
        QVERIFY(m.energySaving < classic->methods.value(0).energySaving - 1000);
        QVERIFY(m.demandSaving < classic->methods.value(0).demandSaving);
    }

    // The power chart rings the flagged points on the realistic series: with the pump's static head the three
    // lowest flows run left of half the best flow; the cube-law series has no rings.
    void powerGraphRingsTheFlaggedPoints()
    {
        Project p(QStringLiteral("kw_euro.KVD"));
        p.state->project.ApplicationType = Application::Pump;
        p.estimate();
        p.set("model", "realistic");
        p.set("system.static_fraction", "0.4");
        const ChartModel m = BuildPowerComparisonGraph(p.realistic(), ChartSettings::FromProject(p.state->project),
                                                       QStringLiteral("kW"));
        QCOMPARE(m.series.size(), 2);
        QVERIFY(m.series[0].flaggedPoints.isEmpty());
        // Points run from 10 % flow upwards: 10, 20 and 30 %.
        QCOMPARE(m.series[1].flaggedPoints, (QList<int>{0, 1, 2}));
    }

    void lowSpeedFlag()
    {
        Project p(QStringLiteral("fan_defaults.KVD"));
        p.set("model", "realistic");
        const RealisticEstimate r = p.realistic();
        // Cube law: n = q; 10 % flow is below a fifth of the speed, 20 % is not.
        QVERIFY(r.points[9].lowSpeed);
        QVERIFY(!r.points[8].lowSpeed);
        QVERIFY(!r.points[9].recirculation);
    }

    // The more of the head is static, the less the drive saves against every throttling method.
    void savingsFallAsTheStaticFractionRises_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("partLoad");
        QTest::newRow("fan, part load") << "fan_defaults.KVD" << true;
        QTest::newRow("fan, constant efficiencies") << "fan_defaults.KVD" << false;
        QTest::newRow("pump, part load") << "pump_custom_curve.KVD" << true;
    }

    void savingsFallAsTheStaticFractionRises()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, partLoad);
        Project p(fixture);
        p.set("model", "realistic");
        p.set("motor.part_load", partLoad ? "on" : "off");
        p.set("drive.part_load", partLoad ? "on" : "off");
        const ControlMethod throttled = ApplicationOf(p.state->project) == Application::Fan
                                            ? ControlMethod::OutletDamper
                                            : ControlMethod::ThrottlingValve;
        double previous = 1e300;
        for (const char *hs : {"0", "0.2", "0.4", "0.6", "0.8", "0.95"}) {
            p.set("system.static_fraction", hs);
            const double savings = savingsAgainst(p.realistic().figures, throttled);
            QVERIFY2(savings < previous, hs);
            previous = savings;
        }
    }

    // Part-load losses cost energy: each switch on raises the drive's cost.
    void partLoadLossesAddCost()
    {
        Project p(QStringLiteral("fan_defaults.KVD"));
        p.set("model", "realistic");
        p.set("system.static_fraction", "0.3");
        auto vfdCost = [&] {
            return p.realistic().figures.annualCost(ControlMethod::VariableSpeedDrive);
        };
        p.set("motor.part_load", "off");
        p.set("drive.part_load", "off");
        const double neither = vfdCost();
        p.set("motor.part_load", "on");
        QVERIFY(vfdCost() > neither);
        // A throttled motor at low load: the outlet damper at 10 % flow draws 0.1³ / its curve value, far below
        // the load where the motor is at its best, so its cost rate rises.
        const int damper = static_cast<int>(ControlMethod::OutletDamper);
        QVERIFY(p.realistic().figures.CostRate[damper][9] > p.classic().CostRate[damper][9]);
    }

    // The report: a third page when the model is on, with the figures of each flow point and flagged rows in
    // red; without it the classic two pages, element for element.
    void reportPage()
    {
        Project p(QStringLiteral("kw_euro.KVD"));
        p.state->project.ApplicationType = Application::Pump;
        p.estimate();
        const ReportDocument classic = ProduceReport(GatherReportInputs(*p.state, {}, {}));
        QCOMPARE(ReportPagesOf(classic), 2);
        p.set("system.static_fraction", "0.4");
        const ReportInputs off = GatherReportInputs(*p.state, {}, {});
        QVERIFY(!off.realistic);
        p.set("model", "realistic");
        const ReportInputs on = GatherReportInputs(*p.state, {}, {});
        QVERIFY(on.realistic);
        QVERIFY(on.realistic->chart && !on.realistic->chart->model.series.isEmpty());
        const ReportDocument report = ProduceReport(on);
        QCOMPARE(ReportPagesOf(report), 3);
        // The first two pages are the classic ones.
        QCOMPARE(report.mid(0, classic.size()).size(), classic.size());
        for (qsizetype i = 0; i < classic.size(); ++i) {
            QCOMPARE(report[i].name, classic[i].name);
            QCOMPARE(report[i].text, classic[i].text);
        }
        QStringList page3;
        QList<QColor> colours;
        for (const ReportElement &e : report) {
            if (e.page == 3 && e.kind == ReportKind::Text) {
                page3 << e.text;
                colours << e.colour;
            }
        }
        QCOMPARE(page3.first(), QStringLiteral("Assumptions and realistic savings"));
        // The 50 % row: flow 50, speed 70.0 %, shaft power 29.9 %, not flagged.
        const qsizetype row50 = page3.indexOf(QStringLiteral("50"));
        QVERIFY(row50 > 0);
        QCOMPARE(page3.mid(row50, 3), (QStringList{"50", "70.0", "29.9"}));
        QCOMPARE(colours[row50], QColor(Qt::black));
        // The 30 % row is flagged: red, with its note.
        const qsizetype row30 = page3.indexOf(QStringLiteral("30"));
        QCOMPARE(colours[row30], QColor(Qt::red));
        QCOMPARE(page3[row30 + 7], QStringLiteral("recirculation"));
        QVERIFY(page3.contains(QStringLiteral("Throttling Valve Control")));
        const auto chart = std::find_if(report.cbegin(), report.cend(),
                                        [](const ReportElement &e) { return e.name == u"REALISTIC_CHART"; });
        QVERIFY(chart != report.cend());
        QCOMPARE(chart->page, 3);
        QVERIFY(chart->box.bottom() <= ReportPageHeightMm - 2 * ReportMarginMm);
    }

    void onlyWhenSwitchedOn()
    {
        Project p(QStringLiteral("fan_defaults.KVD"));
        QVERIFY(!ProjectRealistic(*p.state));
        p.set("system.static_fraction", "0.4");
        QVERIFY(!ProjectRealistic(*p.state));
        p.set("model", "realistic");
        QVERIFY(ProjectRealistic(*p.state));
        QCOMPARE(ProjectRealistic(*p.state)->inputs.staticFraction, 0.4);
    }
};

// The report page draws its chart, which needs fonts.
QTEST_MAIN(TestRealistic)
#include "tst_realistic.moc"
