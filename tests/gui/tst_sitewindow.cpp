// The site window as a user drives it: File → Site Summary, a folder read off the window's thread, the files
// that fail listed with their reason, the filter, sorting, the totals row, Cancel, the exports and a
// double-click that opens the project in the program.
#include "GermanTable.h"
#include "ProgramFixture.h"
#include "core/site/SiteTable.h"
#include "gui/site/SiteTableModel.h"
#include "gui/site/SiteWindow.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolBar>

namespace {

// A folder of fans and pumps from the fixtures and one file that is no project.
QString MakeSite(ProgramFixture &fx, int fans, int pumps)
{
    for (int i = 0; i < fans; ++i)
        fx.copyFixture(QStringLiteral("fan_defaults.KVD"), QStringLiteral("site/Fan %1.KVD").arg(i + 1));
    for (int i = 0; i < pumps; ++i)
        fx.copyFixture(QStringLiteral("pump_custom_curve.KVD"), QStringLiteral("site/Pump %1.KVD").arg(i + 1));
    fx.copyFixture(QStringLiteral("cooling_tower.KVD"), QStringLiteral("site/Tower.KVD"));
    return fx.dir.filePath(QStringLiteral("site"));
}

SiteWindow &OpenSiteWindow(ProgramFixture &fx)
{
    QAction *action = fx.main().findChild<QAction *>(QStringLiteral("SiteSummary"));
    if (!action)
        qFatal("no Site Summary action");
    action->trigger();
    return *fx.main().siteWindow();
}

// Reads a folder the way the Add Folder button does, and waits for the reading to end.
bool ReadFolder(ProgramFixture &fx, SiteWindow &w, const QString &folder)
{
    QSignalSpy done(&w, &SiteWindow::readFinished);
    fx.ui.expectOpenFile(folder);
    w.findChild<QPushButton *>(QStringLiteral("SiteAddFolder"))->click();
    return done.wait(30000);
}

QString Cell(const SiteTableModel &model, int row, SiteColumn column)
{
    return model.index(row, static_cast<int>(column)).data().toString();
}

} // namespace

class TestSiteWindow : public QObject
{
    Q_OBJECT

private slots:
    // In the File menu and on the toolbar.
    void entries()
    {
        ProgramFixture fx;
        QAction *action = fx.main().findChild<QAction *>(QStringLiteral("SiteSummary"));
        QVERIFY(action);
        QVERIFY(fx.main().findChild<QMenu *>(QStringLiteral("FileMenu"))->actions().contains(action));
        QVERIFY(fx.main().findChild<QToolBar *>(QStringLiteral("BarManagerBar1"))->actions().contains(action));
        QCOMPARE(action->text(), QStringLiteral("Site &Summary..."));
    }

    void readsAFolder()
    {
        ProgramFixture fx;
        const QString folder = MakeSite(fx, 3, 2);
        SiteWindow &w = OpenSiteWindow(fx);
        QVERIFY(w.isVisible());
        QVERIFY(ReadFolder(fx, w, folder));
        QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
        const SiteTableModel &model = w.tableModel();
        QCOMPARE(w.site().projects.size(), 5);
        QCOMPARE(model.rowCount(), 6); // five projects and the totals
        QVERIFY(model.isTotalsRow(5));
        QCOMPARE(Cell(model, 5, SiteColumn::Project), QStringLiteral("Total (5 projects)"));
        // The failure is listed with its reason, not dropped.
        auto *failures = w.findChild<QListWidget *>(QStringLiteral("SiteFailures"));
        QCOMPARE(failures->count(), 1);
        QVERIFY(failures->item(0)->text().startsWith("Tower.KVD: Only fan and pump projects"));
        QVERIFY(!w.findChild<QProgressBar *>(QStringLiteral("SiteProgress"))->isVisible());

        // Largest saving first at the start; a click on the header sorts the other way.
        auto *table = w.findChild<QTableView *>(QStringLiteral("SiteTable"));
        const double fanSaving = w.site().projects[0].costSavings;
        const double pumpSaving = w.site().projects[3].costSavings;
        QVERIFY(fanSaving > pumpSaving);
        QVERIFY(Cell(model, 0, SiteColumn::Project).startsWith("Fan"));
        table->sortByColumn(static_cast<int>(SiteColumn::CostSavings), Qt::AscendingOrder);
        QCOMPARE(Cell(model, 0, SiteColumn::Project), QStringLiteral("Booster pump 3"));

        // Pumps only: two rows, and the totals are theirs.
        w.findChild<QComboBox *>(QStringLiteral("SiteFilter"))->setCurrentIndex(2);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(Cell(model, 2, SiteColumn::Project), QStringLiteral("Total (2 projects)"));
        QCOMPARE(Cell(model, 2, SiteColumn::CostSavings),
                 Cell(model, 0, SiteColumn::CostSavings).section(u' ', 0, 0) + u' ' +
                     FormatGrouped(0, 2 * pumpSaving, ChooseSeparators(QLocale()))); // "$ 20,367"

        // A double-click opens the project in the program.
        QSignalSpy open(&w, &SiteWindow::openProjectRequested);
        fx.ui.expectModal([](QDialog &d) { CloseWindow(d); });
        emit table->doubleClicked(model.index(0, 0));
        QCOMPARE(open.size(), 1);
        QVERIFY(open[0][0].toString().contains("Pump"));
        emit table->doubleClicked(model.index(2, 0)); // the totals row opens nothing
        QCOMPARE(open.size(), 1);
    }

    void doubleClickOpensTheProject()
    {
        ProgramFixture fx;
        const QString folder = MakeSite(fx, 1, 0);
        SiteWindow &w = OpenSiteWindow(fx);
        QVERIFY(ReadFolder(fx, w, folder));
        // The program opens it as File → Open does, in the analysis window.
        fx.ui.expectModal([](QDialog &d) { CloseWindow(d); });
        emit w.findChild<QTableView *>(QStringLiteral("SiteTable"))->doubleClicked(w.tableModel().index(0, 0));
        QCOMPARE(fx.state.project.ProjectFileName, folder + QStringLiteral("/Fan 1.KVD"));
        QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    }

    // Cancel stops a long read; what was read so far stays in the table.
    void cancel()
    {
        ProgramFixture fx;
        const QString folder = MakeSite(fx, 300, 0);
        SiteWindow &w = OpenSiteWindow(fx);
        QSignalSpy done(&w, &SiteWindow::readFinished);
        w.addPaths({folder}, false);
        QVERIFY(w.reading());
        QVERIFY(w.findChild<QPushButton *>(QStringLiteral("SiteCancel"))->isVisibleTo(&w));
        w.findChild<QPushButton *>(QStringLiteral("SiteCancel"))->click();
        QVERIFY(done.wait(30000));
        QVERIFY(w.site().cancelled);
        QVERIFY(w.site().projects.size() < 300);
        QCOMPARE(w.tableModel().rowCount(), w.site().projects.size() + (w.site().projects.isEmpty() ? 0 : 1));
    }

    // The workbook and the CSV through the save dialog; an existing file is replaced only when the user agrees.
    void exports()
    {
        ProgramFixture fx;
        const QString folder = MakeSite(fx, 2, 1);
        SiteWindow &w = OpenSiteWindow(fx);
        QVERIFY(ReadFolder(fx, w, folder));
        fx.ui.expectSaveFile(fx.dir.filePath(QStringLiteral("out")));
        w.findChild<QPushButton *>(QStringLiteral("SiteExportXlsx"))->click();
        QVERIFY(QFile(fx.dir.filePath(QStringLiteral("out.xlsx"))).size() > 0);
        fx.ui.expectSaveFile(fx.dir.filePath(QStringLiteral("out.xlsx")));
        fx.ui.expect(MsgAnswer::No, QStringLiteral("already exists"));
        fx.ui.expectSaveFile(QString()); // cancelled
        w.findChild<QPushButton *>(QStringLiteral("SiteExportXlsx"))->click();
        fx.ui.expectSaveFile(fx.dir.filePath(QStringLiteral("table.csv")));
        w.findChild<QPushButton *>(QStringLiteral("SiteExportCsv"))->click();
        QFile csv(fx.dir.filePath(QStringLiteral("table.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll().count('\n'), 4);
        fx.ui.expectSaveFile(fx.dir.filePath(QStringLiteral("site.pdf")));
        w.findChild<QPushButton *>(QStringLiteral("SiteExportPdf"))->click();
        QVERIFY(QFile(fx.dir.filePath(QStringLiteral("site.pdf"))).size() > 0);
        QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    }

    // Pictures of the window and the site report in English and German, when asked for.
    void pictures()
    {
        const QString shots = qEnvironmentVariable("KELVADRA_SHOTS");
        if (shots.isEmpty())
            QSKIP("KELVADRA_SHOTS names no folder");
        for (const bool german : {false, true}) {
            ScopedTranslator translator;
            if (german)
                QVERIFY(translator.load(GermanTable()));
            ProgramFixture fx;
            const QString folder = MakeSite(fx, 6, 4);
            SiteWindow &w = OpenSiteWindow(fx);
            QVERIFY(ReadFolder(fx, w, folder));
            const QString suffix = german ? QStringLiteral("-de") : QStringLiteral("-en");
            QVERIFY(w.grab().save(shots + QStringLiteral("/sitewindow") + suffix + QStringLiteral(".png")));
            fx.ui.expectSaveFile(shots + QStringLiteral("/sitereport") + suffix + QStringLiteral(".pdf"));
            w.findChild<QPushButton *>(QStringLiteral("SiteExportPdf"))->click();
        }
    }
};

QTEST_MAIN(TestSiteWindow)
#include "tst_sitewindow.moc"
