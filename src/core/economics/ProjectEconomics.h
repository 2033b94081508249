#pragma once

#include "core/economics/ComputeEconomics.h"

#include <optional>

struct AppState;
struct ResultsView;

// The economics of the project's last estimate against the methods of its savings rows, in their order;
// none while the project has them off or nothing is estimated.
std::optional<EconomicsResult> ProjectEconomics(const AppState &state, const ResultsView &view, bool yearlyIncentive);
