#pragma once

#include "core/reports/ReportElement.h"
#include "core/reports/ReportInputs.h"
#include "core/reports/ReportPaper.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

struct ProjectState;

// The export formats in the order of the Report page's format list.
enum class ReportFormat { Pdf, Rtf, Html, Gif, Bmp, Jpeg, Tiff };
inline constexpr int ReportFormatCount = 7;

// What the user may choose for an export beyond the file.
struct ReportExportOptions
{
    int dpi = 150;        // the pictures' resolution (GIF, BMP, JPEG, TIFF)
    int jpegQuality = 90; // 1 … 100
    ReportPaper paper = ReportPaper::Letter;
};
inline constexpr int ReportMinDpi = 50;
inline constexpr int ReportMaxDpi = 300; // two pages at 300 dpi already take some 100 MB while drawn

// Called as the export goes on: done of total steps.
using ReportProgress = std::function<void(int done, int total)>;

// "pdf", "rtf", "html", "gif", "bmp", "jpeg", "tiff": the names kelvadra-cli takes (also "jpg", "tif", "htm").
std::optional<ReportFormat> ReportFormatFromName(const QString &name);
QString ReportFormatName(ReportFormat format);

// The file name extension without the dot ("pdf", "jpg", "tif", …).
QString ReportFormatExtension(ReportFormat format);
// The save dialog's filter for the format, in the current language.
QString ReportFormatFilter(ReportFormat format);
// Pictures carry a resolution; JPEG also a quality; the documents a word processor or browser opens.
bool ReportFormatIsPicture(ReportFormat format);

// The name an export starts from: the project's base name ("Brisel_Project" for a project never saved) with
// the format's extension.
QString ReportExportFileName(const ProjectState &project, ReportFormat format);

// Where the export's save dialog starts: the default name in the project's folder, else in the folder of the
// last export, else in fallbackFolder (the user's documents).
QString ReportExportProposedPath(const ProjectState &project, ReportFormat format, const QString &lastExportFolder,
                                 const QString &fallbackFolder);

// An RTF goes without the outer frames and the grid lines, which word processors cannot place under their text.
bool ReportFormatHidesFrames(ReportFormat format);

// The report produced afresh for an export in format, frames hidden where the format needs it; the inputs
// themselves are left as they are.
ReportDocument ProduceReportFor(ReportFormat format, const ReportInputs &inputs);

// The produced report as the bytes of a file in format; empty with the reason in *error.
QByteArray ReportFileBytes(const ReportDocument &report, ReportFormat format, const ReportExportOptions &options,
                           const QString &title, QString *error, const ReportProgress &progress = {});

// The same written in one piece to path: a failure leaves no partial file and an existing file whole. False
// with the reason in *error.
bool WriteReportFile(const ReportDocument &report, ReportFormat format, const ReportExportOptions &options,
                     const QString &title, const QString &path, QString *error, const ReportProgress &progress = {});
