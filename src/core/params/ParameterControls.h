#pragma once

#include <QString>

// The control that shows a parameter (by its tag): A101 … A119, A173, A175 on the analysis window,
// the curve, carbon and list fields on the setup dialog. Empty for a tag no control shows.
QString ParameterControlName(int tag);

// Whether the parameter with this tag lives on the analysis window (else on the setup dialog).
bool IsAnalysisParameter(int tag);
