#pragma once

#include "core/extensions/ExtensionSettings.h"

#include <QList>

class CommandArgs;
struct ProjectState;

// The --set KEY=VALUE options of a command: extension settings applied after the project file is read, for a
// what-if without editing the file.
using SetOptions = QList<ExtensionAssignment>;

// Takes the value of the --set option arg stands at. An unknown key or a value out of range is printed as an
// error naming it; false then, and the command ends with its usage status.
bool TakeSetOption(CommandArgs &arg, SetOptions &into);

// The settings, in the order given, over what the project file holds.
void ApplySetOptions(const SetOptions &sets, ProjectState &project);

// The options' line of the usage texts.
inline constexpr const char *SetOptionUsage =
    "  --set KEY=VALUE (repeatable) sets a project extension setting after the file is read, for example\n"
    "  --set model=realistic --set system.static_fraction=0.4; an unknown key or a value out of range is an\n"
    "  error (exit status 2).\n";
