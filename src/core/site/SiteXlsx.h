#pragma once

#include "core/site/SiteProject.h"

#include <QByteArray>
#include <QString>

// The roll-up as a workbook: "Projects" (the table with its totals, numbers with formats, the header frozen,
// an autofilter), "Per point" (every project's ten duty points: hours, and per method power and cost),
// "Assumptions" (what shaped the figures) and, when any file failed, "Not read" (the files and why).
// Empty with the reason in *error when it cannot be made.
QByteArray SiteXlsxBytes(const SiteRead &read, QString *error);

// The same written in one piece to path; false with the reason in *error.
bool WriteSiteXlsx(const SiteRead &read, const QString &path, QString *error);
