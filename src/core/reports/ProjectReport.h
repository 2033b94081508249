#pragma once

#include "core/charts/ChartView.h"
#include "core/reports/ReportElement.h"
#include "core/reports/ReportInputs.h"

#include <QString>
#include <array>

struct AppState;
class SettingsStore;

// The report's letterhead: what it takes from the user's preferences rather than from the project.
struct ReportLetterhead
{
    bool showCustomerInfo = true;
    bool showReportTitle = true;
    bool useCustomLogo = false;
    QString logoFileName;
    QString companyInfo;
    QString preparedBy;

    // As the setup dialog stores them, for a report made without the program's windows.
    static ReportLetterhead FromStore(const SettingsStore &reg);
};

// The customer page's texts in project-file order (PREPFOR, Titlefor, Companyfor, AddressFor, ZipFor,
// CountryFor, Telfor, Faxfor, EmailFor, PROJECTNAME).
ReportCustomer CustomerFromFields(const std::array<QString, 10> &fields);

// Everything the report reads of an estimated project except the pictures and the results labels: the
// hours, the duty cycle, the inputs of the computation, the units, the carbon choice and the letterhead.
ReportInputs GatherReportInputs(const AppState &state, const ReportCustomer &customer,
                                const ReportLetterhead &letterhead);

// The third page's content when the project switches the realistic model on, with its chart; nothing otherwise.
std::optional<RealisticReportPage> RealisticPageOf(const AppState &state);

// The life-cycle block of page 1 when the project has the economics on, from the results as shown.
void TakeEconomics(ReportInputs &inputs, const AppState &state, const ResultsView &view, bool yearlyIncentive);

// The report produced afresh from the template, with the third page when the inputs carry one.
ReportDocument ProduceReport(const ReportInputs &inputs);

// The three charts of page 2 as the Energy Graphs page builds them, seen with view (its kind, 3D settings and
// pattern): operating cost, annual hours, percentage of time.
std::array<ReportChartPtr, 3> ReportCharts(const AppState &state, const ChartView &view);
