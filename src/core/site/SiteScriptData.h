#pragma once

#include "core/site/SiteTable.h"
#include "core/site/SiteTotals.h"

#include <QByteArray>

// The roll-up for scripts: the same in every language, numbers with "." decimals.

// A cell as a script reads it: numbers as doubles, the application as FAN or PUMP, the alternative as its
// method identifier, the realistic marker as a bool; nothing where the project has no figure.
QVariant SiteScriptValue(const SiteProject &project, SiteColumn column);

// The projects table as CSV: UTF-8, one header line of column keys, one line per project, CR LF line ends.
QByteArray SiteCsvBytes(const QList<SiteProject> &projects);

// The table with its totals and the files that could not be read, as one JSON object.
QByteArray SiteJsonBytes(const SiteRead &read);
