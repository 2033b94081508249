/*
 * Gathers what a report needs from the application state and produces the report.
 * GatherReportInputs collects the hours, duty percentages, units, carbon choice, the estimate's
 * figures, the customer, the letterhead and the realistic page. TakeEconomics adds or clears the
 * life-cycle block, and ReportCharts builds page 2's charts as shared, immutable ReportChart
 * objects. ProduceReport then fills a fresh template and appends the realistic page when the
 * inputs carry one.
 */
#include "core/reports/ProjectReport.h"

#include "core/AppState.h"
#include "core/charts/ChartBuilders.h"
#include "core/charts/ChartView.h"
#include "core/charts/RealisticCharts.h"
#include "core/dutylog/DutyLogSource.h"
#include "core/economics/EconomicsText.h"
#include "core/economics/ProjectEconomics.h"
#include "core/engine/EstimateInputs.h"
#include "core/params/ParameterNumbers.h"
#include "core/reports/EnergyReportBeforePrint.h"
#include "core/reports/ReportTemplate.h"
#include "core/session/ProjectSession.h"
#include "core/session/RealisticSession.h"
#include "core/setup/PreferenceDefaults.h"

#include <cmath>

ReportLetterhead ReportLetterhead::FromStore(const SettingsStore &reg)
{
    ReportLetterhead l;
    // Each field is read from the stored preferences, so a report can be made without the setup
    // window open.
    l.showCustomerInfo = ReadBoolPref(reg, Pref::ShowCustomerInfo);
    l.showReportTitle = ReadBoolPref(reg, Pref::ShowReportTitle);
    l.useCustomLogo = ReadBoolPref(reg, Pref::UseCustomLogo);
    l.logoFileName = ReadStringPref(reg, Pref::LogoFile);
    l.companyInfo = ReadStringPref(reg, Pref::CompanyInfo);
    l.preparedBy = ReadStringPref(reg, Pref::PreparedBy);
    return l;
}

ReportCustomer CustomerFromFields(const std::array<QString, 10> &f)
{
    ReportCustomer c;
    c.name = f[0];
    c.title = f[1];
    c.company = f[2];
    c.address = f[3];
    c.cityStateZip = f[4];
    c.country = f[5];
    c.telephone = f[6];
    c.fax = f[7];
    c.projectName = f[9];
    return c;
}

std::optional<RealisticReportPage> RealisticPageOf(const AppState &state)
{
    // Without a realistic estimate there is no third page.
    const std::optional<RealisticEstimate> realistic = ProjectRealistic(state);
    if (!realistic)
        return std::nullopt;
    const ProjectState &p = state.project;
    ResultsSettings settings = ResultsSettings::FromProject(p);
    // The yearly incentive is taken from the parameters, not the project's results settings, and
    // is used for both the cube-law and the realistic results.
    settings.yearlyIncentive = EstimateInputs::FromParameters(state.params, p.Seps).yearlyIncentive;
    RealisticReportPage page;
    page.realistic = *realistic;
    page.cubeLaw = ProjectResults(state, settings);
    page.yourSystem = RealisticResults(state, *realistic, settings);
    page.powerLabel = p.PowerInKW ? QStringLiteral("kW") : QStringLiteral("HP");
    page.currencySymbol = p.CurrencySymbol;
    page.seps = p.Seps;
    // The comparison chart is always a flat line chart, whatever view the user picked for the
    // other charts.
    ChartView view;
    view.kind = ChartKind::Line;
    view.view3D = false;
    page.chart = std::make_shared<const ReportChart>(
        ReportChart{BuildPowerComparisonGraph(*realistic, ChartSettings::FromProject(p), page.powerLabel), view});
    return page;
}

ReportInputs GatherReportInputs(const AppState &state, const ReportCustomer &customer,
                                const ReportLetterhead &letterhead)
{
    const ProjectState &p = state.project;
    const Application app = ApplicationOf(p);
    const EstimateFigures &figures = state.estimate.of(app);
    ReportInputs in;
    in.texts = ReportTexts::Translated();
    in.application = app;
    // Parameters are doubles, rounded to the nearest whole number: 7.6 hours per day becomes 8.
    in.hoursPerDay = static_cast<int>(std::lround(state.params.value(Param::HoursPerDay)));
    in.daysPerWeek = static_cast<int>(std::lround(state.params.value(Param::DaysPerWeek)));
    in.weeksPerYear = static_cast<int>(std::lround(state.params.value(Param::WeeksPerYear)));
    // One duty percentage per flow point; index 0 belongs to the 100 % flow row.
    for (int k = 0; k < FlowPointCount; ++k)
        in.duty[k] = static_cast<int>(std::lround(state.params.value(Param::FirstDutyPoint + k)));
    in.currencySymbol = p.CurrencySymbol;
    in.seps = p.Seps;
    in.customer = customer;
    in.pricePerKWh = figures.PricePerKWh;
    in.motorPower = figures.MotorPower;
    in.motorEfficiency = figures.MotorEfficiency;
    in.driveEfficiency = figures.DriveEfficiency;
    in.companyIncentive = figures.Incentive;
    in.vfdCost = figures.VfdCost;
    in.powerLabel = p.PowerInKW ? QStringLiteral("kW") : QStringLiteral("HP");
    // The incentive unit is currency per power unit, for example "$/kW".
    in.incentiveLabel = p.CurrencySymbol + u'/' + in.powerLabel;
    in.showCustomerInfo = letterhead.showCustomerInfo;
    in.showReportTitle = letterhead.showReportTitle;
    in.useCustomLogo = letterhead.useCustomLogo;
    in.companyInfo = letterhead.companyInfo;
    in.preparedBy = letterhead.preparedBy;
    in.carbonMode = p.CarbonFootprintMode;
    in.carbonFactors = p.Carbon;
    in.carbonTitle = p.CarbonFootprintTitle;
    in.carbonWeightUnit = p.CarbonWeightUnit;
    // The realistic page travels inside the inputs, so ProduceReport needs nothing else to add it.
    in.realistic = RealisticPageOf(state);
    in.dutySourceNote = DutyLogSourceLine(p.Extensions);
    return in;
}

void TakeEconomics(ReportInputs &inputs, const AppState &state, const ResultsView &view, bool yearlyIncentive)
{
    const std::optional<EconomicsResult> result = ProjectEconomics(state, view, yearlyIncentive);
    // With no economics result, any block left from an earlier call is cleared, so reused inputs
    // do not print stale figures.
    if (result)
        inputs.economics =
            ReportEconomicsOf(*result, view, inputs.currencySymbol, inputs.seps, EconomicsTexts::Translated());
    else
        inputs.economics.reset();
}

ReportDocument ProduceReport(const ReportInputs &inputs)
{
    // Each production starts from a fresh template, and the realistic page is appended after the
    // template pages are filled and fitted.
    ReportDocument report = EnergyReportBeforePrint(EnergyReportTemplate(), inputs);
    if (inputs.realistic)
        AppendRealisticPage(report, *inputs.realistic);
    return report;
}

std::array<ReportChartPtr, 3> ReportCharts(const AppState &state, const ChartView &view)
{
    std::array<ReportChartPtr, 3> charts;
    const ChartSettings settings = ChartSettings::FromProject(state.project);
    // The order cost, hours, time matches ENERGY_PICTURE1 to 3 in the content rules.
    const GraphData kinds[] = {GraphData::Cost, GraphData::Hours, GraphData::Time};
    for (int i = 0; i < 3; ++i)
        charts[i] =
            std::make_shared<const ReportChart>(ReportChart{BuildGraph(kinds[i], state.estimate, settings), view});
    return charts;
}
