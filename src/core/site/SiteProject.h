#pragma once

#include "core/engine/ControlMethod.h"
#include "core/engine/EnergyEstimate.h"
#include "core/engine/Payback.h"
#include "core/params/ProjectUnits.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Figures an opt-in extension of a project adds to its row; unset when the project has it off.
struct SiteProjectExtras
{
    std::optional<double> npv;
    std::optional<double> irr; // a fraction: 0.12 is 12 %
    bool realistic = false;    // the project has the realistic model switched on
};

// The settings of a project that shaped its figures.
struct SiteAssumptions
{
    double pricePerKWh = 0; // currency per kWh
    double motorEfficiency = 0;
    double driveEfficiency = 0;
    double incentive = 0; // per unit of motor power
    bool yearlyIncentive = false;
    double vfdCost = 0;
    bool powerInKW = false;
    std::optional<CarbonFuel> carbonSource; // none: the project gives no fuel
    QString carbonSourceName;
    double carbonFactorKg = 0; // kg of CO2 per kWh
};

// One project of a site: the row of the roll-up and what the spreadsheet adds to it.
struct SiteProject
{
    QString path;
    QString projectName; // the project name of the file, else the file's name
    QString customer;    // the company, else the customer's name
    Application application = Application::Fan;
    QString currencySymbol;
    double motorPowerKW = 0;
    int annualHours = 0;
    double driveCost = 0; // annual operating cost with the drive
    // The cheapest other way of controlling the flow: the saving a customer gets for certain.
    ControlMethod alternative = ControlMethod::NoSpeedControl;
    QString alternativeName;
    double alternativeCost = 0;
    double costSavings = 0; // alternative − drive, a year
    double energySavedKWh = 0;
    std::optional<double> co2SavedKg; // unset when the project names no fuel
    double investment = 0;            // the drive's cost less a one-time incentive
    double yearlyBenefit = 0;         // the saving plus a yearly incentive
    Payback payback;
    QStringList warnings; // what the reader said of the file
    SiteProjectExtras extras;
    SiteAssumptions assumptions;
    EstimateFigures figures;    // per duty point, for the spreadsheet
    MethodList methods;         // the methods compared, the drive among them
    QList<QString> methodNames; // their names, in the same order
};

// A file that gave no row, and why.
struct SiteFailure
{
    QString path;
    QString reason;
};

// What a roll-up read: the projects in file order and the files it could not use.
struct SiteRead
{
    QList<SiteProject> projects;
    QList<SiteFailure> failures;
    bool cancelled = false;
};
