#pragma once

#include "core/reports/ReportElement.h"

struct ReportInputs;

// The report produced from its template: a copy with every element's content rule applied and every text
// fitted to its box. Nothing of an earlier production carries over, as every production starts from the
// template.
ReportDocument EnergyReportBeforePrint(const ReportDocument &layout, const ReportInputs &inputs);

// The rule of one element, by its exact name; an element without a rule keeps its default and stays visible.
void ApplyContentRule(ReportElement &element, const ReportInputs &inputs);

// The customer block: one line per present item, each ending in a line break.
QString CustomerBlock(const ReportInputs &inputs);

// The product title picture, shipped with the program as a vector drawing.
const QByteArray &ReportTitlePicture();
