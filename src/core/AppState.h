#pragma once

#include "core/engine/EfficiencyCurves.h"
#include "core/engine/EnergyEstimate.h"
#include "core/params/ParameterTable.h"
#include "core/params/ProjectState.h"
#include "core/Preferences.h"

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
};
