#pragma once

#include "core/site/SiteProject.h"

#include <QWidget>
#include <atomic>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class QThread;
class SiteChartWidget;
class SiteTableModel;
class SettingsStore;
class UiDoor;

// The site window: many projects read at once (a folder, with its subfolders or not, or chosen files),
// one row each with a totals row, sortable and filterable by application; the three site charts beside
// the table; the files that could not be read below it; the site report, workbook and CSV out.
// Reading runs off the window's thread, with a progress bar and Cancel.
class SiteWindow : public QWidget
{
    Q_OBJECT

public:
    SiteWindow(UiDoor &door, SettingsStore &reg, QWidget *parent = nullptr);
    ~SiteWindow() override;

    // Reads these files and folders and adds their projects to the site; at once back, the reading goes on.
    void addPaths(const QStringList &paths, bool recursive);
    bool reading() const { return m_worker != nullptr; }
    void cancelReading();
    const SiteRead &site() const { return m_site; }
    SiteTableModel &tableModel() const { return *m_model; }

signals:
    // The user asked for a project of the table to be opened in the program.
    void openProjectRequested(const QString &path);
    // A read has ended (done or cancelled) and the table shows it.
    void readFinished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void chooseFolder();
    void chooseFiles();
    void clearSite();
    void takeRead(const SiteRead &read);
    void showSite();
    void applyFilter();
    void exportReport();
    void exportWorkbook();
    void exportCsv();
    // The save dialog until the user settles on a name; empty when cancelled.
    QString chooseTarget(const QString &title, const QString &filter, const QString &extension);
    void setBusy(bool busy);

    UiDoor &m_door;
    SettingsStore &m_reg;
    SiteRead m_site;
    QString m_lastFolder;
    SiteTableModel *m_model;
    QPushButton *m_addFolder;
    QPushButton *m_addFiles;
    QCheckBox *m_recursive;
    QPushButton *m_clear;
    QComboBox *m_filter;
    QComboBox *m_paper;
    QPushButton *m_exportPdf;
    QPushButton *m_exportXlsx;
    QPushButton *m_exportCsv;
    QProgressBar *m_progress;
    QPushButton *m_cancel;
    QLabel *m_summary;
    QTableView *m_table;
    QListWidget *m_failures;
    QLabel *m_failuresTitle;
    SiteChartWidget *m_savingsChart;
    SiteChartWidget *m_applicationChart;
    SiteChartWidget *m_cumulativeChart;
    QThread *m_worker = nullptr;
    std::atomic_bool m_cancelRequested = false;
};
