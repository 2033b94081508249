#pragma once

#include "cli/ChartCommand.h"

// kelvadra-cli duty: the duty cycle of a log of readings, printed and, with --apply, written into a project.
// Exit status: 0 done, 1 the log or the project could not be read or the project not written, 2 usage.
int DutyCommand(int argc, char *argv[], const OpenAndEstimate &openProject);
