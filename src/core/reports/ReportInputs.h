#pragma once

#include "core/engine/ControlMethod.h"
#include "core/params/NumberText.h"
#include "core/params/ProjectState.h"
#include "core/reports/RealisticReportPage.h"
#include "core/reports/ReportEconomicsBlock.h"
#include "core/reports/ReportElement.h"

#include <QHash>
#include <QString>
#include <array>
#include <optional>

struct ResultsView;

// The fixed texts of the report in the current language, looked up once per production.
struct ReportTexts
{
    QHash<QString, QString> captions; // by caption key ("FLD01A", "HDR02A", …)
    QString fanApplication;
    QString pumpApplication;
    QString hours;     // " Hours"
    QString hrs;       // " Hrs"
    QString telephone; // "Tel: "
    QString fax;       // "Fax: "
    QString carbonSentenceStart;
    std::array<QString, 3> fuels;   // coal, natural gas, oil
    std::array<QString, 2> weights; // lbs, kg
    QString carbonAt = QStringLiteral(" at ");
    QString carbonPerKWh = QStringLiteral(" of CO2/kWh");
    // The template's own texts in the current language, by element name; an element not named keeps its text.
    QHash<QString, QString> fixed;
    QString rowColon = QStringLiteral(" :"); // after each method name of the two result tables

    static ReportTexts Translated();
};

// A label of the results page as the report copies it.
struct ReportLabel
{
    QString text;
    bool visible = false;
};

// One savings row of the results page.
struct ReportSavingsLabels
{
    ReportLabel name;
    ReportLabel cost;
    ReportLabel energy;
    ReportLabel carbon;
    ReportLabel payback;
};

// The customer page's fields.
struct ReportCustomer
{
    QString projectName;
    QString name;
    QString title;
    QString company;
    QString address;
    QString cityStateZip;
    QString country;
    QString telephone;
    QString fax;
};

// Everything the report reads, and nothing else.
struct ReportInputs
{
    ReportTexts texts;
    Application application = Application::Fan;
    int hoursPerDay = 24;
    int daysPerWeek = 7;
    int weeksPerYear = 52;
    std::array<int, 10> duty{}; // 100 % … 10 % flow
    QString currencySymbol = QStringLiteral("$");
    Separators seps;
    QString productTitle = QString::fromLatin1(ProjectState::ProductTitle);
    ReportCustomer customer;

    double pricePerKWh = 0;
    double motorPower = 0;
    double motorEfficiency = 0; // fraction
    double driveEfficiency = 0; // fraction
    double companyIncentive = 0;
    double vfdCost = 0;

    // The results page: annual-cost positions (name buttons and value labels), savings rows, unit captions.
    std::array<ReportLabel, 6> costNames;
    std::array<ReportLabel, 6> costValues;
    std::array<ReportSavingsLabels, 5> savings;
    QString powerLabel = QStringLiteral("HP");
    QString incentiveLabel = QStringLiteral("$/HP");
    QString weightLabel = QStringLiteral("(Lbs)");

    bool showCustomerInfo = true;
    bool showReportTitle = true;
    bool useCustomLogo = false;
    QString companyInfo;
    QString preparedBy;
    std::optional<CarbonFuel> carbonMode = CarbonFuel::Coal; // none when no fuel is checked
    CarbonFactors carbonFactors;
    QString carbonTitle; // the user-defined fuel
    WeightUnit carbonWeightUnit = WeightUnit::Pounds;

    // The logo as read: null when its file is missing or no picture.
    QImage logo;
    // Operating cost, annual hours, percentage of time; none leaves its box empty.
    std::array<ReportChartPtr, 3> charts;
    bool hideReportFrames = false;
    // The third page, when the project switches the realistic model on.
    std::optional<RealisticReportPage> realistic;

    // The life-cycle block of page 1, when the project switches the economics on.
    std::optional<ReportEconomics> economics;

    // Where a duty cycle taken from logged data came from; empty for one entered by hand.
    QString dutySourceNote;
};

// The results page's labels as ShowEstimation leaves them: positions past the list hide their names and
// empty their values (which stay visible); savings rows past the list are hidden and empty.
void TakeResultsLabels(ReportInputs &inputs, const ResultsView &view);

// Reads the logo into inputs when the custom logo is used; a file that is missing or unreadable leaves it null.
void ReadReportLogo(ReportInputs &inputs, const QString &logoFileName);
