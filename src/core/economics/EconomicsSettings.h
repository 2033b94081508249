#pragma once

#include "core/economics/EconomicsInputs.h"

struct ProjectState;

// The economics settings as the project keeps them (its economics.* keys), read with their defaults and
// ranges; a key the project does not hold has its default.
EconomicsInputs ProjectEconomicsInputs(const ProjectState &project);

// Writes the settings back into the project's keys; true when anything changed.
bool SetProjectEconomicsInputs(ProjectState &project, const EconomicsInputs &inputs);
