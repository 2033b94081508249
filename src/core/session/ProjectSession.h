#pragma once

#include "core/engine/ControlMethod.h"
#include "core/engine/ResultsRows.h"

struct AppState;
struct EstimateInputs;
struct ProjectReadResult;
struct ProjectState;
class Prompter;
class QString;

// The one way from a project to its figures, shared by the program's windows and kelvadra-cli.

// The state a first start leaves when nothing is stored: every preference at its default, the curves and
// carbon factors read back at the decimals their fields show, and copied into parameters 20 … 78.
void ApplyStartupDefaults(AppState &state);

// Where every project starts before its file is read: every parameter and carbon setting at its default, no
// extension settings, then the start-up defaults above, so that nothing a file leaves out comes from the
// previous project or from the user's preferences.
void StartFromDefaults(AppState &state);

// Opens a project file for the window and kelvadra-cli alike: the check pass (unless the caller just ran it),
// every setting back to its default, the load pass, the application it names, and the engine's working
// curves and carbon factors from its parameters. The reader's questions go to prompter. What the load pass
// found is returned; not accepted when a pass failed or the user cancelled.
ProjectReadResult OpenProject(AppState &state, const QString &path, Prompter &prompter, bool withCheckPass = true);

// kW per power unit: 1 for kW, 0.7457 for the mechanical horsepower.
double PowerFactorFor(bool powerInKW);

Application ApplicationOf(const ProjectState &project);

// The name a project's files start from: its file's name without the extension, "Brisel_Project" without a file.
QString ProjectBaseName(const ProjectState &project);
// Whether the application the opened file names (fan or pump) has an estimate.
bool HasEstimate(const ProjectReadResult &loaded);
// Records the application a project file names (1 fan, 2 pump); false for any other, which has no estimate.
bool SetLoadedApplication(ProjectState &project, int loadedApplication);

// The estimate of app (the project's application unless given) from the inputs, into state.estimate.
void ComputeProjectEstimate(AppState &state, const EstimateInputs &inputs, Application app);
void ComputeProjectEstimate(AppState &state, const EstimateInputs &inputs);
// Its results rows with the given settings (ResultsSettings::FromProject, or the window's own).
ResultsView ProjectResults(const AppState &state, const ResultsSettings &settings);
