#include "core/reports/ProjectReport.h"

#include "core/AppState.h"
#include "core/charts/ChartBuilders.h"
#include "core/charts/ChartPicture.h"
#include "core/charts/ChartView.h"
#include "core/dutylog/DutyLogSource.h"
#include "core/reports/EnergyReportBeforePrint.h"
#include "core/reports/ReportTemplate.h"
#include "core/session/ProjectSession.h"
#include "core/setup/PreferenceDefaults.h"

#include <cmath>

ReportLetterhead ReportLetterhead::FromStore(const SettingsStore &reg)
{
    ReportLetterhead l;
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

ReportInputs GatherReportInputs(const AppState &state, const ReportCustomer &customer,
                                const ReportLetterhead &letterhead)
{
    const ProjectState &p = state.project;
    const Application app = ApplicationOf(p);
    const EstimateFigures &figures = state.estimate.of(app);
    ReportInputs in;
    in.texts = ReportTexts::Translated();
    in.application = app;
    in.hoursPerDay = static_cast<int>(std::lround(state.params.value(1)));
    in.daysPerWeek = static_cast<int>(std::lround(state.params.value(2)));
    in.weeksPerYear = static_cast<int>(std::lround(state.params.value(3)));
    for (int k = 0; k < FlowPointCount; ++k)
        in.duty[k] = static_cast<int>(std::lround(state.params.value(10 + k)));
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
    in.dutySourceNote = DutyLogSourceLine(p.Extensions);
    return in;
}

ReportDocument ProduceReport(const ReportInputs &inputs)
{
    return EnergyReportBeforePrint(EnergyReportTemplate(), inputs);
}

std::array<QByteArray, 3> ReportChartDocuments(const AppState &state, int graphType)
{
    std::array<QByteArray, 3> svg;
    if (!IsChartKind(graphType))
        return svg;
    ChartView view;
    view.kind = graphType;
    const ChartSettings settings = ChartSettings::FromProject(state.project);
    const GraphData kinds[] = {GraphData::Cost, GraphData::Hours, GraphData::Time};
    for (int i = 0; i < 3; ++i)
        svg[i] = ChartPictureBytes(PictureFormat::SvgOutlined, BuildGraph(kinds[i], state.estimate, settings), view,
                                   ChartScreenSize);
    return svg;
}
