/*
 * Gathers the opt-in figures of one project's site row: whether the realistic model is on, and the
 * drive's NPV and IRR against the given alternative. These come from the project's economics,
 * recomputed from results whose incentive kind is set to the row's.
 */
#include "core/site/SiteExtras.h"

#include "core/AppState.h"
#include "core/economics/ProjectEconomics.h"
#include "core/engine/ResultsRows.h"
#include "core/session/ProjectSession.h"
#include "core/session/RealisticSession.h"

SiteProjectExtras SiteExtrasOf(const AppState &state, ControlMethod alternative, bool yearlyIncentive)
{
    SiteProjectExtras extras;
    extras.realistic = ProjectRealistic(state).has_value();
    ResultsSettings settings = ResultsSettings::FromProject(state.project);
    settings.yearlyIncentive = yearlyIncentive;
    const std::optional<EconomicsResult> economics =
        ProjectEconomics(state, ProjectResults(state, settings), yearlyIncentive);
    // With no economics result, npv and irr stay unset and only the realistic flag is reported.
    if (!economics)
        return extras;
    for (const MethodEconomics &m : economics->methods) {
        if (m.method == alternative) {
            extras.npv = m.npv;
            extras.irr = m.irr;
        }
    }
    return extras;
}
