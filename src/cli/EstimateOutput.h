#pragma once

#include "core/engine/ResultsRows.h"

#include <QString>

// Everything one estimate printout needs.
struct CliEstimate
{
    Application app = Application::Fan;
    bool powerInKW = false;
    EstimateFigures figures;
    ResultsView view;
    QString currencySymbol;
    MethodList perPointMethods;
};

QString EstimateAsText(const CliEstimate &e, const Separators &seps);
QString EstimateAsJson(const CliEstimate &e);
