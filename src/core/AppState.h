#pragma once

#include "engine/EfficiencyCurves.h"
#include "engine/EnergyEstimate.h"
#include "params/ParameterTable.h"
#include "params/ProjectState.h"
#include "setup/Preferences.h"

class Prompter;

// Everything the program shares between its windows; one per run (or per test).
struct AppState
{
    explicit AppState(Prompter &p)
        : prompter(p)
        , params(p)
    {}

    Prompter &prompter;
    ParameterTable params;
    ProjectState project;
    Preferences prefs;
    WorkingCurves curves = WorkingCurves::AfterStartup();
    EnergyEstimate estimate;
    int GraphType = 5;
    int OverviewApplication = 1;
    int OverviewMethod = 1;
};
