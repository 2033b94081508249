#pragma once

#include "cli/ChartCommand.h"

// kelvadra-cli report: the energy estimation report of one or more projects, written without a window.
// Exit status: 0 done, 1 a project could not be read or a report not written, 2 usage.
int ReportCommand(int argc, char *argv[], const OpenAndEstimate &openAndEstimate);
