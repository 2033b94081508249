#pragma once

#include "core/reports/ReportElement.h"

// The two-page energy estimation report as laid out, every element with its default text and visible.
// Built once from a table; every production copies it.
const ReportDocument &EnergyReportTemplate();
