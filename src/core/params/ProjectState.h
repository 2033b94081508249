#pragma once

#include "core/extensions/ExtensionSettings.h"
#include "core/params/Application.h"
#include "core/params/NumberText.h"
#include "core/params/ProjectUnits.h"

#include <QString>
#include <array>

// Carbon-dioxide factors per kWh, in the chosen weight unit.
struct CarbonFactors
{
    double user = 1.0;
    double coal = 0;
    double naturalGas = 0;
    double oil = 0;
    double forFuel(CarbonFuel fuel) const
    {
        switch (fuel) {
        case CarbonFuel::Coal:
            return coal;
        case CarbonFuel::NaturalGas:
            return naturalGas;
        case CarbonFuel::Oil:
            return oil;
        case CarbonFuel::UserDefined:
            break;
        }
        return user;
    }
};

// Which methods the setup selects for comparison; only the two custom flags change what is computed.
struct MethodSelection
{
    bool damper = false;
    bool inletVane = false;
    bool valve = false;
    bool custom1 = false;
    bool custom2 = false;
};

// Project-wide values that are not parameters.
struct ProjectState
{
    QString ApplicationName = QStringLiteral("FAN");
    Application ApplicationType = Application::Fan;
    bool PowerInKW = false;
    Currency CurrencyMode = Currency::Dollar;
    QString CurrencySymbol = QStringLiteral("$");
    QString CurrencySubUnit = QStringLiteral("Cents");
    QString CustomCurrency;
    CarbonFuel CarbonFootprintMode = CarbonFuel::Coal;
    WeightUnit CarbonWeightUnit = WeightUnit::Pounds;
    QString CarbonFootprintTitle = QStringLiteral("<None>");
    CarbonFactors Carbon;
    QString CustomTitle1;
    QString CustomTitle2;
    MethodSelection Selection;
    // The project's opt-in extensions (the realistic model, economics, logged duty …); empty for a project
    // that uses none, whose file then has no extension block.
    ExtensionSettings Extensions;
    QString ProjectFileName;
    bool ProjectActive = false;
    bool ProjectModified = false;
    std::array<QString, 4> RecentProjects;
    QString ProgramFolder;
    QString TempFolder;
    Separators Seps;
    QString StartFile;
    bool StartFileExists = false;

    // CurrencyMode := mode, with the symbol and sub-unit that go with it.
    void ApplyCurrencyMode(Currency mode);

    static constexpr const char *ProgramVersion = KELVADRA_VERSION;
    static constexpr const char *FileTypeText = "MARVOLT ENERGY FILE";
    static constexpr const char *ProductTitle = "Marvolt Kelvadra";
};
