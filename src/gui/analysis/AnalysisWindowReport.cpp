// The analysis window's Report page: preview, print, export and e-mail of the energy estimation report.
#include "gui/analysis/AnalysisWindow.h"
#include "gui/analysis/SetupDialogLink.h"

#include "core/AppState.h"
#include "core/engine/ResultsRows.h"
#include "core/files/TempFolder.h"
#include "core/reports/ProjectReport.h"
#include "core/reports/ReportPdf.h"
#include "core/session/ProjectSession.h"
#include "core/site/SiteReader.h"
#include "core/site/SiteXlsx.h"
#include "gui/app/UiDoor.h"
#include "gui/charts/AnalysisCharts.h"
#include "gui/look/ProgramLook.h"
#include "gui/reports/EmailReportDialog.h"
#include "gui/reports/ReportExportRun.h"
#include "gui/reports/ReportPreview.h"
#include "gui/reports/ReportPrinting.h"
#include "ui_AnalysisWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One action of the page: its picture (a button, so the keyboard reaches it too) and its link.
struct ReportActionRow
{
    // Object name of the row's tool button.
    const char *image;
    // Object name of the link label, also used as the disambiguation of its tr() text.
    const char *link;
    // Object name of the grey note label under the link.
    const char *note;
    // Base name of the icon, read as ":/app/icons/<icon>.svg".
    const char *icon;
    // Translated caption: the link's text and the button's tool tip and accessible name.
    QString linkText;
    QString noteText;
};

// The project's figures as a workbook, as the site summary writes it: the last entry of the export list.
void ExportSpreadsheet(UiDoor &door, QWidget *parent, const AppState &state, const QStringList &customer,
                       bool yearlyIncentive)
{
    // QStringList::value returns an empty string past the end, so a customer list shorter than ten
    // leaves the remaining fields empty.
    std::array<QString, 10> fields;
    for (int i = 0; i < 10; ++i)
        fields[i] = customer.value(i);
    // A one-project site read, so the site summary's workbook writer can write this project alone.
    SiteRead one;
    one.projects << SiteProjectFromState(state, fields, ResultsTexts::Translated(), yearlyIncentive);
    // The proposed name is the project's base name plus ".xlsx". It goes into the project file's
    // folder only when the project has a file name; otherwise the bare name is passed to the save
    // dialog.
    QString proposed = ProjectBaseName(state.project) + QStringLiteral(".xlsx");
    if (!state.project.ProjectFileName.isEmpty())
        proposed = QFileInfo(state.project.ProjectFileName).dir().filePath(proposed);
    // The dialog is asked again until the user cancels, agrees to replace an existing file or
    // picks a new one; each of those ends in a return.
    for (;;) {
        QString path = door.saveFileName(parent, AnalysisWindow::tr("Export the Project as a Spreadsheet"),
                                         AnalysisWindow::tr("Excel workbook (*.xlsx)"), proposed);
        // An empty path means the user cancelled the dialog.
        if (path.isEmpty())
            return;
        // The extension is added only when there is none: "pump" becomes "pump.xlsx", while
        // "pump.old" keeps its suffix and is written as it is.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".xlsx");
        if (QFileInfo::exists(path) &&
            door.message(MsgIcon::Warning,
                         AnalysisWindow::tr("%1 already exists.\nDo you want to replace it?").arg(path),
                         MsgButtons::YesNo) != MsgAnswer::Yes) {
            // Declining the replacement reopens the dialog on the same path, so the user can edit
            // it.
            proposed = path;
            continue;
        }
        QString error;
        // A failed write is reported with the writer's error text, and the function returns
        // without offering another try.
        if (!WriteSiteXlsx(one, path, &error))
            door.message(MsgIcon::Error, AnalysisWindow::tr("The spreadsheet could not be written:\n%1").arg(error),
                         MsgButtons::Ok);
        return;
    }
}

} // namespace

void AnalysisWindow::buildReportPage()
{
    // The four actions of the page. Each entry must sit at the same index as its handler in
    // actions below.
    const ReportActionRow rows[] = {
        {"Image9", "Label233", "Label239", "report-preview", tr("View Energy Estimation Report", "Label233"),
         tr("This option will show a preview of the final Energy Estimation Report.", "Label239")},
        {"Image6", "Label235", "Label240", "report-print", tr("Print Energy Estimation Report", "Label235"),
         tr("This option will directly print the Energy Estimation Report to one of the installed printers.",
            "Label240")},
        {"Image7", "Label237", "Label241", "report-export", tr("Export Energy Estimation Report", "Label237"),
         tr("This option will export the final Energy Estimation Report to the selected format.", "Label241")},
        {"Image10", "Label242", "Label245", "report-mail", tr("E-mail Energy Estimation Report", "Label242"),
         tr("This option will e-mail the Energy Estimation Report as an attachment (PDF).", "Label245")},
    };
    // Preview, print, export and e-mail, in the order of rows. The button and the link of a row
    // both run the same entry.
    const std::function<void()> actions[] = {[this] { PreviewReport(); }, [this] { PrintReport(); },
                                             [this] { ExportReport(); },
                                             [this] {
                                                 mailReport();
                                             }};

    auto *grid = new QGridLayout(m_ui->ReportActionsArea);
    grid->setContentsMargins(24, 12, 24, 12);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(18);
    grid->setColumnStretch(1, 1);
    int row = 0;
    // The loop count of 4 must match the length of both rows and actions.
    for (int i = 0; i < 4; ++i) {
        const ReportActionRow &r = rows[i];
        auto *image = new QToolButton(m_ui->ReportActionsArea);
        image->setObjectName(QLatin1String(r.image));
        image->setIcon(QIcon(QStringLiteral(":/app/icons/%1.svg").arg(QLatin1String(r.icon))));
        image->setIconSize(QSize(40, 40));
        image->setAutoRaise(true);
        image->setToolTip(r.linkText);
        image->setAccessibleName(r.linkText);
        // The tool button lets the keyboard reach the action as well as the mouse.
        connect(image, &QToolButton::clicked, this, actions[i]);

        // The link's target "run" is never read: any activation of the link runs the row's action.
        // The caption is HTML-escaped so characters such as & and < show as typed.
        auto *link = new QLabel(QStringLiteral("<a href=\"run\" style=\"text-decoration:none\"><b>%1</b></a>")
                                    .arg(r.linkText.toHtmlEscaped()),
                                m_ui->ReportActionsArea);
        link->setObjectName(QLatin1String(r.link));
        // Keyboard link flags with strong focus let Tab reach the label and let Enter activate the
        // link.
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        link->setFocusPolicy(Qt::StrongFocus);
        link->setCursor(Qt::PointingHandCursor);
        link->setAccessibleName(r.linkText);
        connect(link, &QLabel::linkActivated, this, actions[i]);

        auto *note = new QLabel(r.noteText, m_ui->ReportActionsArea);
        note->setObjectName(QLatin1String(r.note));
        note->setWordWrap(true);
        SetTextColour(*note, GreyText());

        auto *texts = new QVBoxLayout;
        texts->setSpacing(3);
        texts->addWidget(link);
        texts->addWidget(note);
        // Row 2 is the export action. The combo's item order is relied on by ExportReport: the
        // indexes below ReportFormatCount are cast to ReportFormat, and the last item is the
        // spreadsheet.
        if (i == 2) {
            // The export format sits under its action.
            auto *formatRow = new QHBoxLayout;
            auto *caption = new QLabel(tr("Export Format:", "Label45"), m_ui->ReportActionsArea);
            caption->setObjectName(QStringLiteral("Label45"));
            m_exportSelection = new QComboBox(m_ui->ReportActionsArea);
            m_exportSelection->setObjectName(QStringLiteral("ExportSelection"));
            m_exportSelection->setToolTip(tr("Select export format", "ExportSelection hint"));
            m_exportSelection->addItems({tr("PDF Format (Adobe Acrobat Reader)", "ExportSelection 0"),
                                         tr("RTF Format (Word)", "ExportSelection 1"),
                                         tr("HTML Format (Web browser)", "ExportSelection 2"),
                                         tr("Gif (Graphics Interchange Format)", "ExportSelection 3"),
                                         tr("Bmp (Bitmap Format)", "ExportSelection 4"),
                                         tr("JPEG (File Interchange Format)", "ExportSelection 5"),
                                         tr("Tiff (Tagged Image File Format)", "ExportSelection 6"),
                                         tr("Spreadsheet (XLSX)", "ExportSelection 7")});
            // The buddy makes the caption's mnemonic, if any, move focus to the combo.
            caption->setBuddy(m_exportSelection);
            formatRow->addWidget(caption);
            formatRow->addWidget(m_exportSelection);
            formatRow->addStretch();
            texts->addSpacing(4);
            texts->addLayout(formatRow);
        }
        grid->addWidget(image, row, 0, Qt::AlignTop);
        grid->addLayout(texts, row, 1, Qt::AlignTop);
        ++row;
    }
    // A stretch on the row below the last action keeps the four rows packed at the top of the
    // area.
    grid->setRowStretch(row, 1);
}

// Builds the report from the project state, the preferences' letterhead, the setup dialog's
// company and fuel choices and the current results. hideFrames is passed through to the inputs.
ReportDocument AnalysisWindow::produceReport(bool hideFrames) const
{
    const Preferences &prefs = m_state.prefs;
    ReportLetterhead letterhead;
    letterhead.showCustomerInfo = prefs.ShowCustomerInfo;
    letterhead.showReportTitle = prefs.ShowReportTitle;
    letterhead.useCustomLogo = prefs.UseCustomLogo;
    letterhead.logoFileName = prefs.LogoFileName;
    letterhead.companyInfo = m_setup->companyInfo();
    letterhead.preparedBy = m_setup->preparedBy();

    std::array<QString, 10> fields;
    const QStringList texts = customerTexts();
    // Copies at most ten customer texts; slots beyond the list stay empty.
    for (int i = 0; i < 10 && i < texts.size(); ++i)
        fields[i] = texts[i];
    ReportInputs inputs = GatherReportInputs(m_state, CustomerFromFields(fields), letterhead);
    // The carbon sentence follows the fuel the results page shows.
    inputs.carbonMode = m_setup->checkedFuel();
    inputs.carbonTitle = m_setup->fuelDescription();
    const Application app = application();
    // Built with the results page's own settings, so the report's labels and economics match what
    // the page shows.
    const ResultsView view = BuildResults(m_state.estimate.of(app), app, resultsSettings());
    TakeResultsLabels(inputs, view);
    TakeEconomics(inputs, m_state, view, m_ui->Incentive02->isChecked());
    ReadReportLogo(inputs, letterhead.logoFileName);
    // Reads the charts' report view, so callers must refresh the chart pictures for the report
    // first, as all three report actions do.
    inputs.charts = ReportCharts(m_state, m_charts->reportView());
    inputs.hideReportFrames = hideFrames;
    return ProduceReport(inputs);
}

void AnalysisWindow::PreviewReport()
{
    // A failed picture refresh ends the preview before any report is produced.
    if (!m_charts->RefreshChartPictures(AnalysisCharts::PicturesFor::Report))
        return;
    // The preview's export and e-mail buttons run this page's actions.
    ReportPreview::Actions actions;
    // The preview's buttons call back into this window, so the export and e-mail run the same code
    // as the page's links.
    actions.exportReport = [this] {
        ExportReport();
    };
    actions.mailReport = [this] {
        mailReport();
    };
    ReportPreview preview(m_door, produceReport(), actions, this);
    showOver(preview);
}

void AnalysisWindow::PrintReport()
{
    if (!m_charts->RefreshChartPictures(AnalysisCharts::PicturesFor::Report))
        return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareReportPrinter(printer);
    // The print dialog offers page 1 to ReportPageCount as its range.
    printer.setFromTo(1, ReportPageCount);
    // If the print dialog is cancelled, nothing is produced or printed.
    if (!m_door.printDialog(this, printer))
        return;
    PrintReportPages(printer, produceReport());
}

void AnalysisWindow::ExportReport()
{
    // After the seven report formats: the project's figures as a workbook, as the site summary writes it.
    if (m_exportSelection->currentIndex() >= ReportFormatCount) {
        // The spreadsheet path recalculates but skips the chart-picture refresh, since the
        // workbook carries figures only.
        Recalculate();
        ExportSpreadsheet(m_door, this, m_state, customerTexts(), estimateInputs().yearlyIncentive);
        return;
    }
    if (!m_charts->RefreshChartPictures(AnalysisCharts::PicturesFor::Report))
        return;
    // The cast is in range here, because indexes at or above ReportFormatCount returned above.
    const auto format = static_cast<ReportFormat>(m_exportSelection->currentIndex());
    // The proposed path is derived from the project, the format, the last folder written to and
    // the Documents folder.
    const QString proposed =
        ReportExportProposedPath(m_state.project, format, m_lastExportFolder,
                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // RunReportExport receives a producer rather than a finished report, so it decides whether
    // frames are hidden for the chosen format. It returns the written path, or an empty string
    // when nothing was written.
    const QString written = RunReportExport(
        m_door, this, format, [this](bool hideFrames) { return produceReport(hideFrames); }, proposed,
        ProjectBaseName(m_state.project));
    // The folder is remembered only after a successful export.
    if (!written.isEmpty())
        m_lastExportFolder = QFileInfo(written).absolutePath();
}

void AnalysisWindow::mailReport()
{
    // Mail uses its own picture set, refreshed before the dialog opens.
    if (!m_charts->RefreshChartPictures(AnalysisCharts::PicturesFor::Mail))
        return;
    // One dialog for the run, so that subject and message are kept from one report to the next.
    if (!m_mailDialog)
        m_mailDialog = new EmailReportDialog(m_door, this);
    // Customer text 8 is the recipient and text 9 the project name. value() gives empty strings
    // when the list is shorter.
    const QStringList texts = customerTexts();
    const QString recipient = texts.value(8); // EmailFor
    const QString baseName = ProjectBaseName(m_state.project);
    // The subject and the attachment carry the project's name, or the file's where the project has none.
    const QString projectName = texts.value(9).trimmed(); // PROJECTNAME
    // The callback produces the report and writes its PDF bytes to the path the dialog chooses,
    // returning the write's success and filling in error on failure.
    m_mailDialog->ShowMailDialog(recipient, projectName.isEmpty() ? baseName : projectName, m_state.project.TempFolder,
                                 [this, baseName](const QString &pdfPath, QString *error) {
                                     // Into the run's private folder, for the user's own mail program.
                                     return WritePrivateFile(pdfPath, ReportPdfBytes(produceReport(), baseName), error);
                                 });
}
