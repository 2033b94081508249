#pragma once

#include <QString>
#include <array>

struct AppState;
struct Separators;

// Gets a fresh state ready to open a project: every parameter defined, the separators for numbers, and the
// start-up defaults.
void PrepareProjectState(AppState &state, const Separators &seps);

// Opens a project through OpenProject, as the program's open command does, for a project that must have an
// estimate (fan or pump). The reader's messages go to the state's prompter; false when the file could not be
// read or was rejected. customerFields receives info lines 1 … 10.
bool OpenProjectFile(AppState &state, const QString &path, std::array<QString, 10> *customerFields = nullptr);
