/*
 * Gets a fresh application state ready and opens into it a project that must be a fan or pump
 * project. PrepareProjectState is meant to run first, so parameters exist and defaults are in
 * place. OpenProjectFile leaves the reading to OpenProject and adds only the estimate check.
 */
#include "core/session/ProjectOpen.h"

#include "core/AppState.h"
#include "core/Prompter.h"
#include "core/params/ProjectFile.h"
#include "core/session/ProjectSession.h"

#include <QCoreApplication>

void PrepareProjectState(AppState &s, const Separators &seps)
{
    s.params.DefineAllParameters();
    s.project.Seps = seps;
    ApplyStartupDefaults(s);
}

bool OpenProjectFile(AppState &s, const QString &path, std::array<QString, 10> *customerFields)
{
    const ProjectReadResult loaded = OpenProject(s, path, s.prompter);
    if (!loaded)
        return false;
    // A file that reads fine but names another application also gives false, and the state keeps
    // what the load pass put into it.
    if (!HasEstimate(loaded)) {
        s.prompter.message(MsgIcon::Error,
                           QCoreApplication::translate("ProjectOpen", "Only fan and pump projects have an estimate."),
                           MsgButtons::Ok);
        return false;
    }
    if (customerFields)
        *customerFields = loaded.customerFields();
    return true;
}
