#pragma once

#include "core/reports/ReportExport.h"

#include <QString>
#include <functional>

class QWidget;
class UiDoor;

// Writes the report under a progress dialog on parent, so that the window keeps painting while the file is made.
bool WriteReportWithProgress(QWidget *parent, const ReportDocument &report, ReportFormat format,
                             const ReportExportOptions &options, const QString &title, const QString &path,
                             QString *error);

// Produces the report afresh, with or without its outer frames and grid lines.
using ReportProducer = std::function<ReportDocument(bool hideFrames)>;

// The export of the report from a chosen format on: the format's options, the save dialog starting from
// proposedPath (a folder and the default name with the format's extension), the question before an existing file
// is replaced, the report produced (an RTF without frames and grid lines), the file written under a progress
// dialog, the error message when that fails, and the file opened when the user asked for it. Cancelling a dialog
// writes nothing and produces nothing. The path written, or empty.
QString RunReportExport(UiDoor &door, QWidget *parent, ReportFormat format, const ReportProducer &produce,
                        const QString &proposedPath, const QString &title);
