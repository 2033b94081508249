#pragma once

#include "core/engine/ResultsRows.h"
#include "core/realistic/RealisticEstimate.h"

#include <optional>

struct AppState;

// The realistic model of the project's current estimate, beside it; nothing when the project does not switch
// the model on (or its application has not been estimated).
std::optional<RealisticEstimate> ProjectRealistic(const AppState &state);

// The same whether switched on or not, for showing what the model would give.
RealisticEstimate ProjectRealisticAlways(const AppState &state);

// Its results rows, built as the estimate's are.
ResultsView RealisticResults(const AppState &state, const RealisticEstimate &realistic,
                             const ResultsSettings &settings);
