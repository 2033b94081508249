#pragma once

#include "core/economics/ComputeEconomics.h"
#include "core/engine/ResultsRows.h"
#include "core/realistic/RealisticEstimate.h"

#include <QString>
#include <optional>

// Everything one estimate printout needs.
struct CliEstimate
{
    Application app = Application::Fan;
    bool powerInKW = false;
    EstimateFigures figures;
    ResultsView view;
    QString currencySymbol;
    MethodList perPointMethods;
    // When the project switches the realistic model on: its figures and results rows, beside the estimate's.
    std::optional<RealisticEstimate> realistic;
    ResultsView realisticView;
    std::optional<EconomicsResult> economics; // when the project switches them on
};

QString EstimateAsText(const CliEstimate &e, const Separators &seps);
QString EstimateAsJson(const CliEstimate &e);
