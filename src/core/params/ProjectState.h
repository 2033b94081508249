#pragma once

#include "core/params/Application.h"
#include "core/extensions/ExtensionSettings.h"
#include "core/params/NumberText.h"

#include <QString>
#include <array>

// Carbon-dioxide factors per kWh, in the chosen weight unit.
struct CarbonFactors
{
    double user = 1.0;
    double coal = 0;
    double naturalGas = 0;
    double oil = 0;
    // By CarbonFootprintMode: 0 coal, 1 natural gas, 2 oil, 3 user defined.
    double forMode(int mode) const
    {
        switch (mode) {
        case 0:
            return coal;
        case 1:
            return naturalGas;
        case 2:
            return oil;
        default:
            return user;
        }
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
    int CurrencyMode = 1; // 0 euro, 1 dollar, 2 pound, 3 user defined
    QString CurrencySymbol = QStringLiteral("$");
    QString CurrencySubUnit = QStringLiteral("Cents");
    QString CustomCurrency;
    int CarbonFootprintMode = 0; // 0 coal, 1 natural gas, 2 oil, 3 user defined
    int CarbonWeightUnit = 0;    // 0 lbs, 1 kg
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
    void ApplyCurrencyMode(int mode);

    static constexpr const char *ProgramVersion = KELVADRA_VERSION;
    static constexpr const char *FileTypeText = "MARVOLT ENERGY FILE";
    static constexpr const char *ProductTitle = "Marvolt Kelvadra";
};
