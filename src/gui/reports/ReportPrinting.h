#pragma once

#include "core/reports/ReportElement.h"

class QPrinter;

// Prints the pages of a produced report that the printer's page range asks for. The report is laid out
// for US Letter; on other paper each page is scaled down to fit and centred, never cut.
void PrintReportPages(QPrinter &printer, const ReportDocument &report);

// A printer set for the report: US Letter, portrait, the whole sheet addressable.
void PrepareReportPrinter(QPrinter &printer);
