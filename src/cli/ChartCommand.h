#pragma once

#include "cli/SetOption.h"

#include <QString>
#include <array>
#include <functional>

struct AppState;

// Opens a project into a fresh state, applies the --set options and computes its estimate, exactly as
// `estimate FILE.KVD` does; false when the file was rejected or could not be read (the reader has said why).
// customerFields, when given, receives the file's customer texts in file order.
using OpenAndEstimate = std::function<bool(AppState &state, const QString &file, const SetOptions &sets,
                                           std::array<QString, 10> *customerFields)>;

// kelvadra-cli chart: one chart of a project drawn into an SVG, PNG or PDF file, without a window.
// Exit status: 0 done, 1 the project could not be read or the picture not written, 2 usage.
int ChartCommand(int argc, char *argv[], const OpenAndEstimate &openAndEstimate);
