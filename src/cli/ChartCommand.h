#pragma once

#include <QString>
#include <functional>

struct AppState;

// Opens a project into a fresh state and computes its estimate, exactly as `estimate FILE.KVD` does;
// false when the file was rejected or could not be read (the reader has said why).
using OpenAndEstimate = std::function<bool(AppState &state, const QString &file)>;

// kelvadra-cli chart: one chart of a project drawn into an SVG, PNG or PDF file, without a window.
// Exit status: 0 done, 1 the project could not be read or the picture not written, 2 usage.
int ChartCommand(int argc, char *argv[], const OpenAndEstimate &openAndEstimate);
