/*
 * Checks the economics layer against figures worked by hand. It covers the cash-flow math on plain
 * lists: present value, internal rate, discounted payback and running totals. It covers
 * ComputeEconomics, which turns inputs, an energy basis or an estimate, and an investment into one
 * result per compared method, with cash flows, savings, NPV, life-cycle costs, rate and payback.
 * It also covers the economics keys kept in a project and the text formatting of percentages and
 * figures. Each `_data` slot fills a QTest table, and the slot of the same name without the suffix
 * runs once per row, taking the row's columns with QFETCH.
 */
#include "ScriptedPrompter.h"
#include "core/economics/CashFlowMath.h"
#include "core/economics/ComputeEconomics.h"
#include "core/economics/EconomicsSettings.h"
#include "core/economics/EconomicsText.h"
#include "core/engine/ComputeEstimate.h"
#include "core/params/ParameterTable.h"
#include "core/params/ProjectState.h"

#include <QTest>
#include <cmath>

// These declarations let the types serve as QTest column types and be read back with QFETCH.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(EconomicsInputs)
Q_DECLARE_METATYPE(EnergyBasis)
Q_DECLARE_METATYPE(IncentiveTerms)

namespace {

using Flows = QList<double>;

// A basis where the drive costs driveCost a year and the one other method methodCost, with peak powers.
EnergyBasis basis(double driveCost, double methodCost, double driveKW = 0, double methodKW = 0)
{
    // Only the drive and damper slots are set, so the drive's saving against the damper is
    // methodCost − driveCost; for example, basis(1000, 1500) gives 500 a year.
    EnergyBasis b;
    b.annualCost[int(ControlMethod::VariableSpeedDrive)] = driveCost;
    b.annualCost[int(ControlMethod::OutletDamper)] = methodCost;
    b.peakKW[int(ControlMethod::VariableSpeedDrive)] = driveKW;
    b.peakKW[int(ControlMethod::OutletDamper)] = methodKW;
    return b;
}

// Sets on to true so the computation runs. maintenance is the drive's extra yearly cost and is not
// escalated, as the "maintenance costs the drive more" row shows: with a saving of 500, year 1 is
// 500 − 200 = 300 and year 2 is 525 − 200 = 325.
EconomicsInputs inputs(int life, double rate, double escalation, double maintenance = 0, double demand = 0)
{
    EconomicsInputs in;
    in.on = true;
    in.lifeYears = life;
    in.discountRate = rate;
    in.energyEscalation = escalation;
    in.maintenanceDelta = maintenance;
    in.demandRate = demand;
    return in;
}

// A single compared method, so every result built from it has exactly one entry in methods.
const MethodList Damper{ControlMethod::OutletDamper};

// Builds the fan estimate from every parameter default, each run with a fresh table and prompter.
// A non-empty firstDuty rewrites the first two duty shares before the estimate is computed.
EstimateFigures defaultFan(const QString &firstDuty = {})
{
    ScriptedPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    EstimateInputs in = EstimateInputs::FromParameters(table, Separators{});
    if (!firstDuty.isEmpty()) { // move the 100 % share to 90 %
        // The first share's value is added to the second before the first is replaced, so nothing
        // is lost. With "0", all of the 100 % share moves to 90 %, which is what makes peakPower
        // find its peak at 90 %.
        in.duty[1] = QString::number(in.duty[0].toInt() + in.duty[1].toInt());
        in.duty[0] = firstDuty;
    }
    EnergyEstimate estimate;
    // 0.7457 is the kW per horsepower factor that peakPower's 150 × 0.7457 relies on.
    ComputeEstimate(estimate, Application::Fan, in, WorkingCurves::AfterStartup(), 0.7457, Separators{});
    return estimate.of(Application::Fan);
}

} // namespace

class TestEconomics : public QObject
{
    Q_OBJECT

private slots:
    // Present values worked by hand: the sum at 0 %, an annuity factor from the tables, escalation equal to
    // the discount rate (every year is then worth S / (1 + r)).
    void netPresentValue_data()
    {
        QTest::addColumn<Flows>("flows");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("npv");
        // −1000 + 300 + 400 + 500 = 200.
        QTest::newRow("no discount: the plain sum") << Flows{-1000, 300, 400, 500} << 0.0 << 200.0;
        // 250 × (1 − 1.08⁻⁵) / 0.08 = 250 × 3.99271 = 998.1775
        QTest::newRow("annuity 5 years at 8 %") << Flows{-1000, 250, 250, 250, 250, 250} << 0.08 << -1.82249073;
        // 1000 / 1.1 + 1100 / 1.21 + 1210 / 1.331 = 3 × 909.0909 = 2727.27, less 2000.
        QTest::newRow("escalation equals discount") << Flows{-2000, 1000, 1100, 1210} << 0.1 << 727.272727;
        // A lone year-0 flow is not discounted, whatever the rate.
        QTest::newRow("year 0 alone") << Flows{-500} << 0.06 << -500.0;
    }
    void netPresentValue()
    {
        QFETCH(Flows, flows);
        QFETCH(double, rate);
        QFETCH(double, npv);
        // The failure message prints the computed value to 12 significant digits, so a near miss
        // shows how far off it is.
        QVERIFY2(std::fabs(NetPresentValue(flows, rate) - npv) < 1e-5,
                 qPrintable(QString::number(NetPresentValue(flows, rate), 'g', 12)));
    }

    void internalRate_data()
    {
        QTest::addColumn<Flows>("flows");
        QTest::addColumn<std::optional<double>>("irr");
        // −100 + 110 / 1.1 = 0.
        QTest::newRow("one year, 10 %") << Flows{-100, 110} << std::optional<double>(0.10);
        QTest::newRow("a bond at 10 %") << Flows{-1000, 100, 100, 1100} << std::optional<double>(0.10);
        // 1000 = 250 × annuity factor: the tables give 7.93 % for 5 years
        QTest::newRow("annuity") << Flows{-1000, 250, 250, 250, 250, 250} << std::optional<double>(0.0793083);
        // 450 / 0.9325486 = 482.55 and 482.55 / 0.9325486 = 517.45; together they return exactly
        // the 1000 spent, so the rate falls below zero.
        QTest::newRow("money lost: negative rate") << Flows{-1000, 450, 450} << std::optional<double>(-0.0674514);
        // Rates well above 100 % must be found: with 1 + r = 7.584, the discount factors 0.13186
        // and 0.01739 turn 80406 each into 12000 in total.
        QTest::newRow("pays back within days") << Flows{-12000, 80406, 80406} << std::optional<double>(6.584004);
        // Flows that never change sign have no rate; the same holds for all costs and for all
        // zeros.
        QTest::newRow("nothing but gains") << Flows{1000, 100, 100} << std::optional<double>();
        QTest::newRow("nothing but costs") << Flows{-1000, -10, -10} << std::optional<double>();
        QTest::newRow("all zero") << Flows{0, 0, 0} << std::optional<double>();
        // 1 − 3x + 3x² has no real root, though the signs change twice
        QTest::newRow("sign changes, no rate") << Flows{1, -3, 3} << std::optional<double>();
        // (x − 1/1.1)(x − 1/1.2) scaled: rates 10 % and 20 %; the lower is given
        QTest::newRow("two rates: the lower") << Flows{-1.0, 2.3, -1.32} << std::optional<double>(0.10);
    }
    void internalRate()
    {
        QFETCH(Flows, flows);
        QFETCH(std::optional<double>, irr);
        const std::optional<double> got = InternalRateOfReturn(flows);
        QCOMPARE(got.has_value(), irr.has_value());
        if (irr) {
            // The tolerance is relative once the rate exceeds 1: 6.584 allows an error of 6.58e-4,
            // while 0.10 allows 1e-4.
            QVERIFY2(std::fabs(*got - *irr) < 1e-4 * std::max(1.0, std::fabs(*irr)),
                     qPrintable(QString::number(*got, 'g', 10)));
            // Independently of the expected figure, the rate found must bring the NPV to within
            // 0.1 % of the year-0 amount.
            QVERIFY(std::fabs(NetPresentValue(flows, *got)) < 1e-3 * std::fabs(flows[0]));
        }
    }

    void discountedPayback_data()
    {
        QTest::addColumn<Flows>("flows");
        QTest::addColumn<double>("rate");
        QTest::addColumn<std::optional<double>>("years");
        // After year 1, 400 is still owed out of a 600 inflow, so payback lands two thirds of the
        // way into year 2: 1.6667.
        QTest::newRow("within year 2") << Flows{-1000, 600, 600} << 0.0 << std::optional<double>(1 + 400.0 / 600);
        // The running total reaches zero exactly at the end of year 1, so the result is 1.0 and
        // not a point inside year 2.
        QTest::newRow("exactly at year 1") << Flows{-1000, 1000, 1000} << 0.0 << std::optional<double>(1.0);
        // present values 2181.82, 1983.47, 1803.16: 2 + 834.71 / 1803.16
        QTest::newRow("discounted, year 3")
            << Flows{-5000, 2400, 2400, 2400, 2400, 2400} << 0.1 << std::optional<double>(2.46291667);
        // The plain sum of 1040 exceeds 1000, but the present values 472.73 + 429.75 = 902.48 do
        // not.
        QTest::newRow("sum pays back, present value not") << Flows{-1000, 520, 520} << 0.1 << std::optional<double>();
        QTest::newRow("never") << Flows{-1000, 100, 100} << 0.0 << std::optional<double>();
        // A year-0 flow of 0 means payback at 0 years; figureTexts shows this printed as
        // "Immediately".
        QTest::newRow("incentive covers the drive") << Flows{0, 100} << 0.06 << std::optional<double>(0.0);
    }
    void discountedPayback()
    {
        QFETCH(Flows, flows);
        QFETCH(double, rate);
        QFETCH(std::optional<double>, years);
        const std::optional<double> got = DiscountedPayback(flows, rate);
        QCOMPARE(got.has_value(), years.has_value());
        // The figure is compared only when a payback is expected; both sides must agree on whether
        // one exists.
        if (years)
            QVERIFY2(std::fabs(*got - *years) < 1e-6, qPrintable(QString::number(*got, 'g', 10)));
    }

    // Cash flows of the drive against one method: saving, demand, maintenance and both kinds of incentive.
    void cashFlows_data()
    {
        QTest::addColumn<EconomicsInputs>("in");
        QTest::addColumn<EnergyBasis>("basis");
        QTest::addColumn<IncentiveTerms>("incentive");
        QTest::addColumn<Flows>("flows");
        // Year 0 is minus the 4000 investment passed at the call below; every later year is the
        // saving 1500 − 1000.
        QTest::newRow("saving only") << inputs(3, 0, 0) << basis(1000, 1500) << IncentiveTerms{}
                                     << Flows{-4000, 500, 500, 500};
        // The saving of 1000 grows 10 % a year from year 2 on; year 1 carries it unescalated.
        QTest::newRow("escalated saving")
            << inputs(3, 0, 0.1) << basis(1000, 2000) << IncentiveTerms{} << Flows{-4000, 1000, 1100, 1210};
        // The one-time incentive lowers only the year-0 outlay, from 4000 to 3000.
        QTest::newRow("one-time incentive in year 0")
            << inputs(3, 0, 0) << basis(1000, 1500) << IncentiveTerms{1000, false} << Flows{-3000, 500, 500, 500};
        // The yearly incentive adds 100 to each year from 1 on and leaves year 0 alone.
        QTest::newRow("yearly incentive every year")
            << inputs(3, 0, 0) << basis(1000, 1500) << IncentiveTerms{100, true} << Flows{-4000, 600, 600, 600};
        // 12 months × 10 per kW × (50 − 30) kW
        QTest::newRow("demand charge only")
            << inputs(2, 0, 0, 0, 10) << basis(1000, 1000, 30, 50) << IncentiveTerms{} << Flows{-4000, 2400, 2400};
        QTest::newRow("maintenance costs the drive more")
            << inputs(2, 0, 0.05, 200) << basis(1000, 1500) << IncentiveTerms{} << Flows{-4000, 300, 325};
    }
    void cashFlows()
    {
        QFETCH(EconomicsInputs, in);
        QFETCH(EnergyBasis, basis);
        QFETCH(IncentiveTerms, incentive);
        QFETCH(Flows, flows);
        // 4000 is the investment, the outflow in year 0 of every row.
        const EconomicsResult r = ComputeEconomics(in, basis, Damper, 4000, incentive);
        // One compared method gives one entry, so index 0 holds the damper.
        QCOMPARE(r.methods.size(), 1);
        const Flows got = r.methods[0].cashFlows;
        QCOMPARE(got.size(), flows.size());
        for (qsizetype t = 0; t < flows.size(); ++t)
            QVERIFY2(std::fabs(got[t] - flows[t]) < 1e-9, qPrintable(QStringLiteral("year %1: %2").arg(t).arg(got[t])));
    }

    // Demand charge only, worked through: 2400 a year for 5 years at 10 % against 5000.
    void demandChargeFigures()
    {
        // Equal energy costs leave only the demand saving: 12 × 10 × (50 − 30) = 2400 a year,
        // against 5000 at 10 % over 5 years.
        const EconomicsResult r =
            ComputeEconomics(inputs(5, 0.1, 0, 0, 10), basis(1000, 1000, 30, 50), Damper, 5000, IncentiveTerms{});
        const MethodEconomics &m = r.methods[0];
        QCOMPARE(m.energySaving, 0.0);
        QCOMPARE(m.demandSaving, 2400.0);
        // 2400 × 3.790787, the 5-year annuity factor at 10 %, gives 9097.888, less the 5000
        // investment.
        QVERIFY(std::fabs(m.npv - 4097.88825) < 1e-4);
        // These flows match the "discounted, year 3" payback row, so the same 2.46291667 comes
        // out.
        QVERIFY(std::fabs(*m.discountedPayback - 2.46291667) < 1e-6);
        // the rate at which 2400 × (1 − (1 + i)⁻⁵) / i = 5000, as a spreadsheet's IRR gives it: 38.62 %
        QVERIFY(std::fabs(*m.irr - 0.3862297) < 1e-4);
    }

    // Each method's own life-cycle cost: investment and maintenance on the drive, energy and demand on both;
    // the NPV is the difference.
    void lifeCycleCosts()
    {
        EconomicsInputs in = inputs(2, 0, 0, 50);
        const EconomicsResult flat = ComputeEconomics(in, basis(1000, 2000), Damper, 3000, IncentiveTerms{});
        // The drive's cost is the investment 3000 plus 2 years of energy 1000 and maintenance 50;
        // the damper costs 2 × 2000 = 4000.
        QCOMPARE(flat.driveLifeCycleCost, 3000 + 2 * 1050.0);
        QCOMPARE(flat.methods[0].lifeCycleCost, 4000.0);
        // NPV = damper cost − drive cost = 4000 − 5100.
        QCOMPARE(flat.methods[0].npv, -1100.0);

        in = inputs(10, 0.07, 0.03, 120, 8);
        const EconomicsResult r =
            ComputeEconomics(in, basis(9000, 15000, 40, 55), Damper, 20000, IncentiveTerms{300, true});
        // The identity that NPV equals the method's life-cycle cost minus the drive's must still
        // hold with discounting, escalation, demand charges, maintenance and a yearly incentive
        // all in use.
        QVERIFY(std::fabs(r.methods[0].lifeCycleCost - r.driveLifeCycleCost - r.methods[0].npv) < 1e-6);
    }

    // The estimate's defaults (a fan, the damper saving 52,278.80 a year) with a flat price, 6 %, 15 years:
    // the annuity factor 9.712249 gives 507,744.72 back on 12,000.
    void fromTheEstimate()
    {
        const EstimateFigures e = defaultFan();
        const EconomicsResult r = ComputeEconomics(
            inputs(15, 0.06, 0), e, MethodList{ControlMethod::OutletDamper, ControlMethod::InletVane}, false);
        QCOMPARE(r.methods.size(), 2);
        QVERIFY(std::fabs(r.methods[0].energySaving - 52278.80) < 0.01);
        // 52,278.80 × 9.712249 = 507,744.72, less the 12,000 investment.
        QVERIFY(std::fabs(r.methods[0].npv - 495744.72) < 0.1);
        // Year 0 plus 15 years of life.
        QCOMPARE(r.methods[0].cashFlows.size(), 16);
        QVERIFY(std::fabs(r.methods[1].energySaving - 33426.41) < 0.01);
    }

    // Electrical power at the peak: 150 HP × 0.7457 / 0.95 without speed control, the drive's extra loss at
    // 0.97, and interpolation between flow points.
    void peakPower()
    {
        const EstimateFigures e = defaultFan();
        // With 0 the peak is taken from the duty cycle, 100 % for the defaults; in this case 85
        // comes back unchanged.
        QCOMPARE(PeakFlowPercent(e, 0), 100.0);
        QCOMPARE(PeakFlowPercent(e, 85), 85.0);
        const double full = 150 * 0.7457 / 0.95;
        // Without speed control the draw is the full 117.74 kW at any flow, even at 40 %.
        QVERIFY(std::fabs(ElectricalKW(e, ControlMethod::NoSpeedControl, 40) - full) < 1e-9);
        QVERIFY(std::fabs(ElectricalKW(e, ControlMethod::OutletDamper, 100) - full) < 1e-9); // damper fully open
        QVERIFY(std::fabs(ElectricalKW(e, ControlMethod::VariableSpeedDrive, 100) - full / 0.97) < 1e-9);
        const double at90 = 0.729 * full / 0.97;
        QVERIFY(std::fabs(ElectricalKW(e, ControlMethod::VariableSpeedDrive, 90) - at90) < 1e-9);
        // 95 lies midway between the flow points 90 and 100, so linear interpolation gives their
        // mean.
        QVERIFY(std::fabs(ElectricalKW(e, ControlMethod::VariableSpeedDrive, 95) - (full / 0.97 + at90) / 2) < 1e-9);
        QVERIFY(std::fabs(ElectricalKW(e, ControlMethod::VariableSpeedDrive, 10) - 0.001 * full / 0.97) < 1e-9);

        // No hours at 100 %: the peak is at 90 %, where the drive draws less than the damper.
        const EstimateFigures shifted = defaultFan(QStringLiteral("0"));
        QCOMPARE(PeakFlowPercent(shifted, 0), 90.0);
        EconomicsInputs in = inputs(1, 0, 0, 0, 10);
        const EconomicsResult r = ComputeEconomics(in, shifted, Damper, false);
        QCOMPARE(r.peakFlow, 90.0);
        const double damper90 = ElectricalKW(shifted, ControlMethod::OutletDamper, 90);
        // 120 = 12 months × the demand rate of 10 per kW, applied to the kW difference at the 90 %
        // peak.
        QVERIFY(std::fabs(r.methods[0].demandSaving - 120 * (damper90 - at90)) < 1e-9);
        QVERIFY(r.methods[0].demandSaving > 0);
    }

    // The project's keys: a project without them has the documented defaults; what the dialog leaves is read
    // back; a project left at the defaults with the economics off keeps no keys, so its file is unchanged.
    void projectSettings()
    {
        ProjectState project;
        // A project with no keys gives a default-constructed EconomicsInputs, with on false.
        const EconomicsInputs d = ProjectEconomicsInputs(project);
        const EconomicsInputs expected;
        QCOMPARE(d.on, false);
        QCOMPARE(d.lifeYears, expected.lifeYears);
        QCOMPARE(d.discountRate, expected.discountRate);
        QCOMPARE(d.energyEscalation, expected.energyEscalation);
        QCOMPARE(d.maintenanceDelta, expected.maintenanceDelta);
        QCOMPARE(d.demandRate, expected.demandRate);
        QCOMPARE(d.peakFlow, expected.peakFlow);

        // Storing the defaults returns false and writes nothing, so the project's extensions stay
        // empty.
        QVERIFY(!SetProjectEconomicsInputs(project, EconomicsInputs{}));
        QVERIFY(project.Extensions.isEmpty());

        EconomicsInputs in = inputs(20, 0.075, -0.01, -250, 12.5);
        in.peakFlow = 80;
        // Returns true when stored keys change. A second store of the same inputs returns false,
        // as checked below.
        QVERIFY(SetProjectEconomicsInputs(project, in));
        // The rate is stored as its text, here "0.075".
        QCOMPARE(project.Extensions.value("economics.discount_rate"), QStringLiteral("0.075"));
        const EconomicsInputs back = ProjectEconomicsInputs(project);
        QVERIFY(back.on);
        QCOMPARE(back.lifeYears, 20);
        QCOMPARE(back.discountRate, 0.075);
        QCOMPARE(back.energyEscalation, -0.01);
        QCOMPARE(back.maintenanceDelta, -250.0);
        QCOMPARE(back.demandRate, 12.5);
        QCOMPARE(back.peakFlow, 80.0);
        QVERIFY(!SetProjectEconomicsInputs(project, in));

        // A peak below the lowest flow point is that point.
        QVERIFY(project.Extensions.set("economics.peak_flow", "5"));
        // 5 % lies below the lowest flow point, so 10 is read back.
        QCOMPARE(ProjectEconomicsInputs(project).peakFlow, 10.0);
    }

    void cumulativeFlows()
    {
        // At 0 % the result is the plain running sum: −1000, −400, 200.
        QCOMPARE(CumulativeFlows(Flows{-1000, 600, 600}, 0), (Flows{-1000, -400, 200}));
        // 1100 / 1.1 and 1210 / 1.21 are 1000 each, so the discounted totals are −1000, 0 and
        // 1000.
        const Flows d = CumulativeFlows(Flows{-1000, 1100, 1210}, 0.1);
        QVERIFY(std::fabs(d[1]) < 1e-9 && std::fabs(d[2] - 1000) < 1e-9);
    }

    void texts_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // The fraction is shown ×100, with trailing zeros dropped, up to two decimals in these
        // rows. The first Separators field is the decimal sign, so the German column uses a comma.
        QTest::newRow("whole") << 0.06 << "6"
                               << "6";
        QTest::newRow("one decimal") << 0.065 << "6.5"
                                     << "6,5";
        QTest::newRow("two decimals") << 0.0125 << "1.25"
                                      << "1,25";
        QTest::newRow("negative") << -0.1 << "-10"
                                  << "-10";
        QTest::newRow("zero") << 0.0 << "0"
                              << "0";
    }
    void texts()
    {
        QFETCH(double, fraction);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QCOMPARE(PercentText(fraction, Separators{}), english);
        QCOMPARE(PercentText(fraction, Separators{u',', u'.'}), german);
    }

    void figureTexts()
    {
        const EconomicsTexts texts = EconomicsTexts::Translated();
        // The default inputs give 15 years, 6 % and +2 % escalation. The demand clause appears
        // only in the next case, where a rate of 12.5 is set, shown with two decimals.
        QCOMPARE(AssumptionsLine(EconomicsInputs{}, "$", Separators{}, texts),
                 QStringLiteral("15 years, 6 % discount, energy +2 %/year"));
        EconomicsInputs in = inputs(20, 0.075, -0.01, 0, 12.5);
        QCOMPARE(AssumptionsLine(in, QStringLiteral("€"), Separators{u',', u'.'}, texts),
                 QStringLiteral("20 years, 7,5 % discount, energy -1 %/year, demand € 12,50 per kW and month"));

        MethodEconomics m;
        m.npv = 495744.72;
        m.lifeCycleCost = -1234567.4;
        m.irr = 0.1;
        m.discountedPayback = 2.4629;
        MethodEconomicsText t = EconomicsTextOf(m, "$", Separators{}, texts);
        // Money is rounded to whole units with thousands separators: 495,744.72 becomes 495,745.
        QCOMPARE(t.npv, QStringLiteral("$ 495,745"));
        QCOMPARE(t.lifeCycleCost, QStringLiteral("$ -1,234,567"));
        QCOMPARE(t.irr, QStringLiteral("10.00 %"));
        // The payback is shown to three decimals, the rate to two.
        QCOMPARE(t.discountedPayback, QStringLiteral("2.463 Years"));
        QVERIFY(!t.irrRed && !t.paybackRed);
        m.irr.reset();
        m.discountedPayback.reset();
        t = EconomicsTextOf(m, "$", Separators{}, texts);
        QCOMPARE(t.irr, QStringLiteral("None"));
        QCOMPARE(t.discountedPayback, QStringLiteral("Never"));
        // A missing rate or payback reads "None" or "Never", and each is flagged red.
        QVERIFY(t.irrRed && t.paybackRed);
        m.discountedPayback = 0.0;
        // A payback of exactly 0 gets its own word rather than "0.000 Years".
        QCOMPARE(EconomicsTextOf(m, "$", Separators{}, texts).discountedPayback, QStringLiteral("Immediately"));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestEconomics)
#include "tst_economics.moc"
