#include "gui/reports/ReportExportRun.h"

#include "gui/app/UiDoor.h"
#include "gui/reports/ReportFormatDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QUrl>

namespace {

// The Report page's own words for the action.
QString ExportTitle()
{
    return QCoreApplication::translate("AnalysisWindow", "Export Energy Estimation Report", "Label237");
}

// The format's extension added unless the name already ends in one of them ("Plant A.rev" becomes
// "Plant A.rev.rtf").
QString WithExtension(const QString &path, ReportFormat format)
{
    if (ReportFormatFromName(QFileInfo(path).suffix()) == format)
        return path;
    return path + u'.' + ReportFormatExtension(format);
}

// The save dialog until the user settles on a name: a new file, or an existing one they agree to replace.
QString ChooseTarget(UiDoor &door, QWidget *parent, ReportFormat format, QString proposed)
{
    for (;;) {
        const QString answer = door.saveFileName(parent, ExportTitle(), ReportFormatFilter(format), proposed);
        if (answer.isEmpty())
            return {};
        const QString path = WithExtension(answer, format);
        if (!QFileInfo::exists(path))
            return path;
        const MsgAnswer replace = door.message(
            MsgIcon::Warning,
            QCoreApplication::translate("ReportExportRun", "%1 already exists.\nDo you want to replace it?").arg(path),
            MsgButtons::YesNo);
        if (replace == MsgAnswer::Yes)
            return path;
        proposed = path;
    }
}

} // namespace

bool WriteReportWithProgress(QWidget *parent, const ReportDocument &report, ReportFormat format,
                             const ReportExportOptions &options, const QString &title, const QString &path,
                             QString *error)
{
    // No cancel button: the file is made in well under a second, and a half-made export is never written.
    QProgressDialog progress(QCoreApplication::translate("ReportExportRun", "Exporting the report..."), QString(), 0, 1,
                             parent);
    progress.setObjectName(QStringLiteral("ReportExportProgress"));
    progress.setWindowTitle(ExportTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    // Up and painted before the work starts: the first steps can take most of the time.
    progress.show();
    QCoreApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = WriteReportFile(report, format, options, title, path, error, [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done); // also lets the window repaint
    });
    QApplication::restoreOverrideCursor();
    return written;
}

QString RunReportExport(UiDoor &door, QWidget *parent, ReportFormat format, const ReportProducer &produce,
                        const QString &proposedPath, const QString &title)
{
    ReportFormatDialog dialog(format, parent);
    if (door.showModal(dialog) != QDialog::Accepted)
        return {};
    const QString path = ChooseTarget(door, parent, format, proposedPath);
    if (path.isEmpty())
        return {};

    QString error;
    const ReportDocument report = produce(ReportFormatHidesFrames(format));
    if (!WriteReportWithProgress(parent, report, format, dialog.options(), title, path, &error)) {
        QString text =
            QCoreApplication::translate("AnalysisWindow", "An error occurred during export of the report!", "IDS_313");
        if (!error.isEmpty())
            text += QLatin1String("\n\n") + error;
        door.message(MsgIcon::Error, text, MsgButtons::Ok);
        return {};
    }
    if (dialog.openWhenDone() && !door.openUrl(QUrl::fromLocalFile(path))) {
        door.message(MsgIcon::Information,
                     QCoreApplication::translate(
                         "ReportExportRun", "The report was saved as %1, but no program could be found to open it.")
                         .arg(path),
                     MsgButtons::Ok);
    }
    return path;
}
