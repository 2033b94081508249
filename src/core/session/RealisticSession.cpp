/*
 * Runs the realistic model on the project's estimate for its current application, using the
 * extension settings and the power factor. It builds the model's results rows the same way as the
 * estimate's rows.
 */
#include "core/session/RealisticSession.h"

#include "core/AppState.h"
#include "core/session/ProjectSession.h"

RealisticEstimate ProjectRealisticAlways(const AppState &s)
{
    const Application app = ApplicationOf(s.project);
    return ComputeRealisticEstimate(s.estimate.of(app), app, RealisticInputs::FromSettings(s.project.Extensions),
                                    PowerFactorFor(s.project.PowerInKW));
}

std::optional<RealisticEstimate> ProjectRealistic(const AppState &s)
{
    const RealisticInputs in = RealisticInputs::FromSettings(s.project.Extensions);
    // Both the switch and a computed estimate are required; ProjectRealisticAlways checks neither
    // of them.
    if (!in.on || !s.estimate.of(ApplicationOf(s.project)).computed)
        return std::nullopt;
    return ProjectRealisticAlways(s);
}

ResultsView RealisticResults(const AppState &s, const RealisticEstimate &realistic, const ResultsSettings &settings)
{
    return BuildResults(realistic.figures, ApplicationOf(s.project), settings);
}
