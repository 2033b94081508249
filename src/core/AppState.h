#pragma once

#include "core/Preferences.h"
#include "core/charts/ChartView.h"
#include "core/engine/EfficiencyCurves.h"
#include "core/engine/EnergyEstimate.h"
#include "core/params/ParameterTable.h"
#include "core/params/ProjectState.h"

class Prompter;

// Everything the program shares between its windows; one per run (or per test).
struct AppState
{
    explicit AppState(Prompter &p)
        : prompter(p)
        , params(p)
    {
    }

    Prompter &prompter;
    ParameterTable params;
    ProjectState project;
    Preferences prefs;
    WorkingCurves curves = WorkingCurves::AfterStartup();
    EnergyEstimate estimate;
    ChartKind GraphType = ChartKind::Bar;
};
