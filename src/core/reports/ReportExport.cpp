/*
 * Maps export formats to names, extensions and save-dialog filters, proposes where an export is
 * saved, and turns a produced report into file bytes. NamesOf indexes the name table by the enum's
 * value, so the table rows must stay in ReportFormat's order. ReportFileBytes hands the work to
 * the PDF, RTF, HTML, TIFF or single-picture writers. It counts progress as one step per page plus
 * one for the file. WriteReportFile then writes those bytes atomically and reports the last step
 * only once the file is in place.
 */
#include "core/reports/ReportExport.h"

#include "core/files/AtomicFileWriter.h"
#include "core/reports/ProjectReport.h"
#include "core/reports/ReportHtml.h"
#include "core/reports/ReportImages.h"
#include "core/reports/ReportPdf.h"
#include "core/reports/ReportRtf.h"
#include "core/reports/ReportTiff.h"
#include "core/session/ProjectSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct FormatNames
{
    ReportFormat format;
    const char *name;
    const char *extension;
};

// Rows follow ReportFormat's order: Jpeg has value 5 and so must be the sixth row, or NamesOf
// returns another format's names.
constexpr FormatNames Names[] = {
    {ReportFormat::Pdf, "pdf", "pdf"},   {ReportFormat::Rtf, "rtf", "rtf"}, {ReportFormat::Html, "html", "html"},
    {ReportFormat::Gif, "gif", "gif"},   {ReportFormat::Bmp, "bmp", "bmp"}, {ReportFormat::Jpeg, "jpeg", "jpg"},
    {ReportFormat::Tiff, "tiff", "tif"},
};

const FormatNames &NamesOf(ReportFormat format)
{
    return Names[int(format)];
}

} // namespace

std::optional<ReportFormat> ReportFormatFromName(const QString &name)
{
    const QString lower = name.toLower();
    // Either the name or the extension matches after lowering, so "JPG" and "jpeg" both give Jpeg;
    // "htm" is the one alias outside the table.
    for (const FormatNames &n : Names) {
        if (lower == QLatin1String(n.name) || lower == QLatin1String(n.extension))
            return n.format;
    }
    if (lower == u"htm")
        return ReportFormat::Html;
    return std::nullopt;
}

QString ReportFormatName(ReportFormat format)
{
    return QLatin1String(NamesOf(format).name);
}

QString ReportFormatExtension(ReportFormat format)
{
    return QLatin1String(NamesOf(format).extension);
}

QString ReportFormatFilter(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf:
        return QCoreApplication::translate("ReportExport", "PDF document (*.pdf)");
    case ReportFormat::Rtf:
        return QCoreApplication::translate("ReportExport", "RTF document (*.rtf)");
    case ReportFormat::Html:
        return QCoreApplication::translate("ReportExport", "HTML page (*.html *.htm)");
    case ReportFormat::Gif:
        return QCoreApplication::translate("ReportExport", "GIF picture (*.gif)");
    case ReportFormat::Bmp:
        return QCoreApplication::translate("ReportExport", "BMP picture (*.bmp)");
    case ReportFormat::Jpeg:
        return QCoreApplication::translate("ReportExport", "JPEG picture (*.jpg *.jpeg)");
    case ReportFormat::Tiff:
        return QCoreApplication::translate("ReportExport", "TIFF picture (*.tif *.tiff)");
    }
    // Reached only for a value outside the enumeration, which gets an empty filter.
    return {};
}

bool ReportFormatIsPicture(ReportFormat format)
{
    return format == ReportFormat::Gif || format == ReportFormat::Bmp || format == ReportFormat::Jpeg ||
           format == ReportFormat::Tiff;
}

QString ReportExportFileName(const ProjectState &project, ReportFormat format)
{
    return ProjectBaseName(project) + u'.' + ReportFormatExtension(format);
}

QString ReportExportProposedPath(const ProjectState &project, ReportFormat format, const QString &lastExportFolder,
                                 const QString &fallbackFolder)
{
    // The saved project's own folder comes first, then the last export folder, then the fallback.
    // With all of them empty, the bare file name is returned without a folder.
    QString folder = fallbackFolder;
    if (!project.ProjectFileName.isEmpty())
        folder = QFileInfo(project.ProjectFileName).absolutePath();
    else if (!lastExportFolder.isEmpty())
        folder = lastExportFolder;
    const QString name = ReportExportFileName(project, format);
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

bool ReportFormatHidesFrames(ReportFormat format)
{
    return format == ReportFormat::Rtf;
}

ReportDocument ProduceReportFor(ReportFormat format, const ReportInputs &inputs)
{
    // A copy is changed, so the caller's inputs keep their own frame setting.
    ReportInputs produced = inputs;
    produced.hideReportFrames = ReportFormatHidesFrames(format);
    return ProduceReport(produced);
}

QByteArray ReportFileBytes(const ReportDocument &report, ReportFormat format, const ReportExportOptions &options,
                           const QString &title, QString *error, const ReportProgress &progress)
{
    // Each page is a step, and writing the file the last one.
    const int pages = ReportPagesOf(report);
    // The total is pages + 1: a two-page report counts 0 to 3, the last step being the file
    // itself.
    auto pageDone = [&progress, pages](int page) {
        if (progress)
            progress(page, pages + 1);
    };
    pageDone(0);
    // Out-of-range resolutions are clamped, so 600 dpi is drawn at 300 and 20 dpi at 50.
    const int dpi = qBound(ReportMinDpi, options.dpi, ReportMaxDpi);
    QByteArray bytes;
    switch (format) {
    case ReportFormat::Pdf:
        bytes = ReportPdfBytes(report, title, options.paper);
        break;
    case ReportFormat::Rtf:
        bytes = ReportRtfBytes(report, title, options.paper);
        break;
    case ReportFormat::Html:
        bytes = ReportHtmlBytes(report, title, options.paper);
        break;
    case ReportFormat::Tiff:
        bytes = ReportTiffBytes(report, dpi, error, pageDone, options.paper);
        break;
    case ReportFormat::Gif:
    case ReportFormat::Bmp:
    case ReportFormat::Jpeg: {
        // All pages go into one image. A null image is taken as a failed allocation, and the
        // caller gets the memory message.
        const QImage image = ReportPagesImage(report, dpi, pageDone, options.paper);
        if (image.isNull()) {
            if (error)
                *error = QCoreApplication::translate("ReportExport",
                                                     "There is not enough memory for a picture of this size.");
            return {};
        }
        if (format == ReportFormat::Gif)
            bytes = GifBytes(image, error);
        else if (format == ReportFormat::Bmp)
            bytes = BmpBytes(image, error);
        else
            bytes = JpegBytes(image, qBound(1, options.jpegQuality, 100), error);
        break;
    }
    }
    // The documents report no pages of their own.
    if (!bytes.isEmpty() && !ReportFormatIsPicture(format))
        pageDone(pages);
    return bytes;
}

bool WriteReportFile(const ReportDocument &report, ReportFormat format, const ReportExportOptions &options,
                     const QString &title, const QString &path, QString *error, const ReportProgress &progress)
{
    const QByteArray bytes = ReportFileBytes(report, format, options, title, error, progress);
    // Empty bytes count as failure, and nothing is written to path.
    if (bytes.isEmpty())
        return false;
    if (!WriteFileAtomically(path, bytes, error))
        return false;
    // The final step is reported only after the file has been written in one piece.
    if (progress)
        progress(ReportPagesOf(report) + 1, ReportPagesOf(report) + 1);
    return true;
}
