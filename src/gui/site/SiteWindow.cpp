/*
 * Builds the site window's widgets, then collects projects: chosen folders or files go through
 * addPaths, which drops projects already in the site and reads the rest on a QThread. The worker
 * reports progress through queued calls into the progress bar and stops when m_cancelRequested is
 * set; when it ends, the finished handler merges its SiteRead into m_site. Every change to m_site
 * ends in showSite, which refreshes the table model, the failure list and, through applyFilter,
 * the charts and summary line. Exports write the whole site, not only the filtered rows.
 */
#include "gui/site/SiteWindow.h"

#include "core/engine/ResultsRows.h"
#include "core/files/AtomicFileWriter.h"
#include "core/reports/ProjectReport.h"
#include "core/setup/SettingsStore.h"
#include "core/site/SiteCharts.h"
#include "core/site/SiteReader.h"
#include "core/site/SiteReport.h"
#include "core/site/SiteScriptData.h"
#include "core/site/SiteTable.h"
#include "core/site/SiteTotals.h"
#include "core/site/SiteXlsx.h"
#include "gui/app/UiDoor.h"
#include "gui/site/SiteChartWidget.h"
#include "gui/site/SiteTableModel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Separators are taken from the current default locale at each call.
Separators WindowSeparators()
{
    return ChooseSeparators(QLocale());
}

QString ProjectFilter()
{
    return QCoreApplication::translate("SiteWindow", "Kelvadra projects (*.KVD *.kvd)");
}

} // namespace

SiteWindow::SiteWindow(UiDoor &door, SettingsStore &reg, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_door(door)
    , m_reg(reg)
    , m_model(new SiteTableModel(this))
{
    setObjectName(QStringLiteral("SiteWindow"));
    setWindowTitle(tr("Site Summary"));

    m_addFolder = new QPushButton(tr("Add &Folder..."));
    m_addFolder->setObjectName(QStringLiteral("SiteAddFolder"));
    m_recursive = new QCheckBox(tr("Include s&ubfolders"));
    m_recursive->setObjectName(QStringLiteral("SiteRecursive"));
    // Folders are searched with their subfolders unless the user unticks this.
    m_recursive->setChecked(true);
    m_addFiles = new QPushButton(tr("Add Fil&es..."));
    m_addFiles->setObjectName(QStringLiteral("SiteAddFiles"));
    m_clear = new QPushButton(tr("C&lear"));
    m_clear->setObjectName(QStringLiteral("SiteClear"));
    m_filter = new QComboBox;
    m_filter->setObjectName(QStringLiteral("SiteFilter"));
    // The item order matters: applyFilter reads index 1 as fans and 2 as pumps.
    m_filter->addItems({tr("All applications"), tr("Fans only"), tr("Pumps only")});
    auto *filterLabel = new QLabel(tr("&Show:"));
    filterLabel->setBuddy(m_filter);

    auto *sources = new QHBoxLayout;
    sources->addWidget(m_addFolder);
    sources->addWidget(m_recursive);
    sources->addWidget(m_addFiles);
    sources->addWidget(m_clear);
    sources->addStretch(1);
    sources->addWidget(filterLabel);
    sources->addWidget(m_filter);

    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("SiteProgress"));
    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("SiteCancel"));
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("SiteSummaryLine"));
    auto *status = new QHBoxLayout;
    status->addWidget(m_summary, 1);
    status->addWidget(m_progress);
    status->addWidget(m_cancel);

    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("SiteTable"));
    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    // The initial sort matches the model's own default of cost savings, descending.
    m_table->sortByColumn(static_cast<int>(SiteColumn::CostSavings), Qt::DescendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The table is read-only; double-clicking a row opens its project instead.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_failuresTitle = new QLabel(tr("Files not read:"));
    m_failures = new QListWidget;
    m_failures->setObjectName(QStringLiteral("SiteFailures"));
    m_failures->setMaximumHeight(110);
    m_failuresTitle->setBuddy(m_failures);

    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_table, 1);
    leftLayout->addWidget(m_failuresTitle);
    leftLayout->addWidget(m_failures);

    m_savingsChart = new SiteChartWidget;
    m_savingsChart->setObjectName(QStringLiteral("SiteSavingsChart"));
    m_applicationChart = new SiteChartWidget;
    m_applicationChart->setObjectName(QStringLiteral("SiteApplicationChart"));
    m_cumulativeChart = new SiteChartWidget;
    m_cumulativeChart->setObjectName(QStringLiteral("SiteCumulativeChart"));
    auto *charts = new QSplitter(Qt::Vertical);
    charts->addWidget(m_savingsChart);
    charts->addWidget(m_applicationChart);
    charts->addWidget(m_cumulativeChart);

    auto *split = new QSplitter(Qt::Horizontal);
    split->addWidget(left);
    split->addWidget(charts);
    // The table side takes three parts of extra width for every two the charts get.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({780, 460});

    m_paper = new QComboBox;
    m_paper->setObjectName(QStringLiteral("SitePaper"));
    m_paper->addItem(tr("A4"), int(QPageSize::A4));
    m_paper->addItem(tr("Letter"), int(QPageSize::Letter));
    // The paper list starts on the program's default page size, A4 or otherwise Letter.
    m_paper->setCurrentIndex(SiteDefaultPageSize() == QPageSize::A4 ? 0 : 1);
    auto *paperLabel = new QLabel(tr("&Paper:"));
    paperLabel->setBuddy(m_paper);
    m_exportPdf = new QPushButton(tr("Site &Report (PDF)..."));
    m_exportPdf->setObjectName(QStringLiteral("SiteExportPdf"));
    m_exportXlsx = new QPushButton(tr("Spreadsheet (&XLSX)..."));
    m_exportXlsx->setObjectName(QStringLiteral("SiteExportXlsx"));
    m_exportCsv = new QPushButton(tr("CS&V..."));
    m_exportCsv->setObjectName(QStringLiteral("SiteExportCsv"));
    auto *close = new QPushButton(tr("&Close"));
    close->setObjectName(QStringLiteral("SiteClose"));
    auto *outputs = new QHBoxLayout;
    outputs->addWidget(paperLabel);
    outputs->addWidget(m_paper);
    outputs->addWidget(m_exportPdf);
    outputs->addWidget(m_exportXlsx);
    outputs->addWidget(m_exportCsv);
    outputs->addStretch(1);
    outputs->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sources);
    layout->addWidget(split, 1);
    layout->addLayout(status);
    layout->addLayout(outputs);
    resize(1280, 760);

    connect(m_addFolder, &QPushButton::clicked, this, &SiteWindow::chooseFolder);
    connect(m_addFiles, &QPushButton::clicked, this, &SiteWindow::chooseFiles);
    connect(m_clear, &QPushButton::clicked, this, &SiteWindow::clearSite);
    connect(m_cancel, &QPushButton::clicked, this, &SiteWindow::cancelReading);
    connect(m_filter, &QComboBox::currentIndexChanged, this, &SiteWindow::applyFilter);
    connect(m_exportPdf, &QPushButton::clicked, this, &SiteWindow::exportReport);
    connect(m_exportXlsx, &QPushButton::clicked, this, &SiteWindow::exportWorkbook);
    connect(m_exportCsv, &QPushButton::clicked, this, &SiteWindow::exportCsv);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The totals row has no path, so double-clicking it opens nothing.
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        const QString path = m_model->pathAt(index.row());
        if (!path.isEmpty())
            emit openProjectRequested(path);
    });
    // Hides the progress bar and Cancel and sets the buttons for an empty site before showSite
    // fills the table and charts.
    setBusy(false);
    showSite();
}

SiteWindow::~SiteWindow()
{
    // Asks the reader to stop and waits for the thread to end, so the worker's captured this and
    // m_progress are not used after the window is gone.
    if (m_worker) {
        m_cancelRequested = true;
        m_worker->wait();
        delete m_worker;
    }
}

void SiteWindow::closeEvent(QCloseEvent *event)
{
    // Closing only asks a running read to stop; the thread still finishes and its results are
    // merged as usual.
    cancelReading();
    QWidget::closeEvent(event);
}

void SiteWindow::chooseFolder()
{
    const QString folder = m_door.folderName(this, tr("Site Summary: Choose a Folder"), m_lastFolder);
    if (folder.isEmpty())
        return;
    // The folder is remembered as the start of the next open or save dialog.
    m_lastFolder = folder;
    addPaths({folder}, m_recursive->isChecked());
}

void SiteWindow::chooseFiles()
{
    const QStringList files =
        m_door.openFileNames(this, tr("Site Summary: Choose Projects"), ProjectFilter(), m_lastFolder);
    if (files.isEmpty())
        return;
    // The folder of the first chosen file becomes the next starting folder.
    m_lastFolder = QFileInfo(files.first()).absolutePath();
    // Chosen files are taken as they are, never searched recursively.
    addPaths(files, false);
}

void SiteWindow::clearSite()
{
    // A default SiteRead drops every project and failure and the cancelled mark; the Clear button
    // is disabled while a read runs.
    m_site = SiteRead();
    showSite();
}

void SiteWindow::addPaths(const QStringList &paths, bool recursive)
{
    // A call while a read runs is ignored; there is no queue of pending reads.
    if (m_worker)
        return;
    QList<SiteFailure> missing;
    // Paths that cannot be listed come back as failures in missing instead of files.
    QStringList files = SiteProjectFiles(paths, recursive, &missing);
    // A project already in the site is not read twice.
    QStringList known;
    // Paths are compared in absolute form, so the same project named through different relative
    // paths is still recognised.
    for (const SiteProject &p : m_site.projects)
        known << QFileInfo(p.path).absoluteFilePath();
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const QString &f) { return known.contains(QFileInfo(f).absoluteFilePath()); }),
                files.end());
    m_site.failures += missing;
    // With nothing to read, the window updates and signals readFinished at once, without starting
    // a thread.
    if (files.isEmpty()) {
        showSite();
        emit readFinished();
        return;
    }
    m_cancelRequested = false;
    // The bar counts files, and the read callback reports the number done so far.
    m_progress->setRange(0, static_cast<int>(files.size()));
    m_progress->setValue(0);
    setBusy(true);
    // Texts and separators are made here on the window's thread and copied into the worker.
    const ResultsTexts texts = ResultsTexts::Translated();
    const Separators seps = WindowSeparators();
    // Shared between the worker, which fills it, and the finished handler, which reads it after
    // the thread ends.
    auto read = std::make_shared<SiteRead>();
    m_worker = QThread::create([this, files, texts, seps, read] {
        *read = ReadSite(files, texts, seps, [this](int done, int) {
            QMetaObject::invokeMethod(
                m_progress, [bar = m_progress, done] { bar->setValue(done); }, Qt::QueuedConnection);
            return !m_cancelRequested.load();
        });
    });
    // With this as the context, the handler runs on the window's thread after the worker ends.
    connect(m_worker, &QThread::finished, this, [this, read] {
        m_worker->deleteLater();
        // m_worker is cleared before takeRead so that showSite sees no running read and enables
        // the export buttons.
        m_worker = nullptr;
        setBusy(false);
        takeRead(*read);
        emit readFinished();
    });
    m_worker->start();
}

void SiteWindow::cancelReading()
{
    // Only sets the flag; the read stops the next time its progress callback runs.
    m_cancelRequested = true;
}

void SiteWindow::takeRead(const SiteRead &read)
{
    // New projects and failures are appended, while cancelled is replaced by the latest read's
    // state.
    m_site.projects += read.projects;
    m_site.failures += read.failures;
    m_site.cancelled = read.cancelled;
    showSite();
}

void SiteWindow::showSite()
{
    // The model reset also recomputes the row order with the old filter, which applyFilter then
    // sets again.
    m_model->setProjects(m_site.projects, WindowSeparators());
    m_table->resizeColumnsToContents();
    m_failures->clear();
    for (const SiteFailure &f : m_site.failures)
        m_failures->addItem(QFileInfo(f.path).fileName() + QStringLiteral(": ") + f.reason);
    m_failuresTitle->setVisible(!m_site.failures.isEmpty());
    m_failures->setVisible(!m_site.failures.isEmpty());
    applyFilter();
    const bool any = !m_site.projects.isEmpty();
    // Exports need at least one project and no read in progress.
    m_exportPdf->setEnabled(any && !m_worker);
    m_exportXlsx->setEnabled(any && !m_worker);
    m_exportCsv->setEnabled(any && !m_worker);
}

void SiteWindow::applyFilter()
{
    SiteFilter filter;
    // Index 0 leaves the filter's application unset, which shows every project.
    if (m_filter->currentIndex() == 1)
        filter.application = Application::Fan;
    else if (m_filter->currentIndex() == 2)
        filter.application = Application::Pump;
    m_model->setFilter(filter);
    // Charts are built from the shown rows only, so they follow the filter.
    const QList<SiteProject> &projects = m_model->projects();
    const QList<int> &rows = m_model->shownRows();
    const Separators seps = WindowSeparators();
    m_savingsChart->setChart(SiteSavingsChart(projects, rows, seps), SiteChartView(ChartKind::HorizontalBar));
    m_applicationChart->setChart(SiteApplicationChart(projects, rows, seps), SiteChartView(ChartKind::Bar));
    m_cumulativeChart->setChart(SiteCumulativeChart(projects, rows, seps), SiteChartView(ChartKind::Line));
    // The summary counts every project in the site, not only those the filter shows.
    QString line = SiteProjectCount(static_cast<int>(m_site.projects.size()));
    if (!m_site.failures.isEmpty())
        line += QStringLiteral(" · ") + SiteFailureCount(static_cast<int>(m_site.failures.size()));
    if (m_site.cancelled)
        line += QStringLiteral(" · ") + tr("reading was cancelled");
    m_summary->setText(line);
}

void SiteWindow::setBusy(bool busy)
{
    m_progress->setVisible(busy);
    m_cancel->setVisible(busy);
    m_addFolder->setEnabled(!busy);
    m_addFiles->setEnabled(!busy);
    m_clear->setEnabled(!busy);
    m_exportPdf->setEnabled(!busy && !m_site.projects.isEmpty());
    m_exportXlsx->setEnabled(!busy && !m_site.projects.isEmpty());
    m_exportCsv->setEnabled(!busy && !m_site.projects.isEmpty());
    // Focus moves to Cancel so a keypress can stop the read.
    if (busy)
        m_cancel->setFocus();
}

QString SiteWindow::chooseTarget(const QString &title, const QString &filter, const QString &extension)
{
    // The first proposal is "Site Summary" with the extension, in the last used folder.
    QString proposed = QDir(m_lastFolder).filePath(tr("Site Summary") + u'.' + extension);
    for (;;) {
        QString path = m_door.saveFileName(this, title, filter, proposed);
        if (path.isEmpty())
            return {};
        // A name without a suffix gets the extension, e.g. "plan" becomes "plan.pdf", and is then
        // checked for existence under that name.
        if (QFileInfo(path).suffix().isEmpty())
            path += u'.' + extension;
        if (!QFileInfo::exists(path))
            return path;
        const MsgAnswer replace = m_door.message(
            MsgIcon::Warning, tr("%1 already exists.\nDo you want to replace it?").arg(path), MsgButtons::YesNo);
        if (replace == MsgAnswer::Yes)
            return path;
        // After No, the dialog opens again proposing the name just refused.
        proposed = path;
    }
}

void SiteWindow::exportReport()
{
    const QString path = chooseTarget(tr("Save the Site Report"), tr("PDF document (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    const ReportLetterhead letterhead = ReportLetterhead::FromStore(m_reg);
    const QImage logo = SiteLetterheadLogo(letterhead);
    // The paper id is stored as the combo item's data.
    const auto paper = static_cast<QPageSize::PageSizeId>(m_paper->currentData().toInt());
    // The report is built from the whole site, ignoring the table's filter.
    const SiteReportLayout layout = BuildSiteReport(m_site, letterhead, logo, WindowSeparators(), paper);
    QString error;
    // The report title is the file name without its extensions, e.g. "Site Summary.pdf" gives
    // "Site Summary".
    if (!WriteSiteReportPdf(layout, QFileInfo(path).completeBaseName(), path, &error))
        m_door.message(MsgIcon::Error, tr("The site report could not be written:\n%1").arg(error), MsgButtons::Ok);
}

void SiteWindow::exportWorkbook()
{
    const QString path =
        chooseTarget(tr("Save the Spreadsheet"), tr("Excel workbook (*.xlsx)"), QStringLiteral("xlsx"));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteSiteXlsx(m_site, path, &error))
        m_door.message(MsgIcon::Error, tr("The spreadsheet could not be written:\n%1").arg(error), MsgButtons::Ok);
}

void SiteWindow::exportCsv()
{
    const QString path = chooseTarget(tr("Save the Table as CSV"), tr("CSV file (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    QString error;
    // The CSV holds every project of the site in the site's order, not the table's sorted and
    // filtered rows.
    if (!WriteFileAtomically(path, SiteCsvBytes(m_site.projects), &error))
        m_door.message(MsgIcon::Error, tr("The CSV file could not be written:\n%1").arg(error), MsgButtons::Ok);
}
