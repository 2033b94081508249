#pragma once

#include "gui/app/UiDoor.h"

// Runs a program with an argument list and waits up to timeoutMs for it to end, painting the windows but
// taking no input meanwhile. A program still running then runs on unwatched and ends on its own.
ProgramRun RunProgram(const QString &program, const QStringList &arguments, int timeoutMs);
