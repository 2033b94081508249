#pragma once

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

// The report produced afresh from the template.
ReportDocument ProduceReport(const ReportInputs &inputs);

// The three chart pictures as SVG documents, drawn as the analysis window draws the charts of graphType at
// their size on the screen: operating cost, annual hours, percentage of time. An invalid graph type draws
// nothing (empty documents).
std::array<QByteArray, 3> ReportChartDocuments(const AppState &state, int graphType);
