/*
 * Reads the project's economics inputs and the estimate figures of its current application. When
 * either is missing or off, it returns nothing. Otherwise it prices the savings-row methods
 * against the realistic estimate if one exists, and against the plain figures if not.
 */
#include "core/economics/ProjectEconomics.h"

#include "core/AppState.h"
#include "core/economics/EconomicsSettings.h"
#include "core/engine/ResultsRows.h"
#include "core/session/ProjectSession.h"
#include "core/session/RealisticSession.h"

std::optional<EconomicsResult> ProjectEconomics(const AppState &state, const ResultsView &view, bool yearlyIncentive)
{
    const EconomicsInputs in = ProjectEconomicsInputs(state.project);
    const EstimateFigures &figures = state.estimate.of(ApplicationOf(state.project));
    if (!in.on || !figures.computed)
        return std::nullopt;
    // Methods are collected in the view's savings-row order, so the economics result lists them in
    // that same order.
    MethodList methods;
    for (const SavingsLine &line : view.savingsRows)
        methods.append(line.method);
    // With the realistic model on, its savings are the ones worth something.
    if (const std::optional<RealisticEstimate> realistic = ProjectRealistic(state))
        return ComputeEconomics(in, *realistic, methods, yearlyIncentive);
    return ComputeEconomics(in, figures, methods, yearlyIncentive);
}
