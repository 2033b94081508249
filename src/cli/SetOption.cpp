/*
 * Turns each --set value into an extension assignment, printing any parse error, and later writes
 * the collected assignments over the project's extension settings in the order they were given.
 */
#include "cli/SetOption.h"

#include "cli/CommandArgs.h"
#include "core/params/ProjectState.h"

#include <cstdio>

bool TakeSetOption(CommandArgs &arg, SetOptions &into)
{
    const std::optional<QString> value = arg.value();
    if (!value) {
        std::fputs("error: --set needs KEY=VALUE\n", stderr);
        return false;
    }
    const ExtensionAssignment a = ParseExtensionAssignment(*value);
    if (!a.error.isEmpty()) {
        std::fprintf(stderr, "error: --set: %s\n", qPrintable(a.error));
        return false;
    }
    into << a;
    return true;
}

void ApplySetOptions(const SetOptions &sets, ProjectState &project)
{
    for (const ExtensionAssignment &a : sets)
        project.Extensions.set(a.key, a.value);
}
