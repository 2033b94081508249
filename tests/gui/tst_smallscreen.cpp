// The analysis window on a laptop screen at 150 % scaling: it opens within the screen, its pages shrink with it,
// and every page's Continue and Close stay in sight.
#include "ControlNames.h"
#include "GermanTable.h"
#include "LayoutFaults.h"
#include "ProgramFixture.h"
#include "WidgetActions.h"
#include "gui/analysis/ShrinkingPages.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTest>

namespace {

// Saves a picture of the window when KELVADRA_SHOTS names a folder, for looking at by eye.
void Shot(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("KELVADRA_SHOTS");
    if (!folder.isEmpty())
        window.grab().save(QStringLiteral("%1/%2.png").arg(folder, name));
}

// The largest and the smallest laptop window, less a title bar.
void AddLaptopSizes()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1280 x 680") << QSize(1280, 680 - 30);
    QTest::newRow("911 x 512") << QSize(911, 512 - 30);
}

const QString PageControl = QStringLiteral("PageControl1");
constexpr int ResultsPage = 2;
constexpr int GraphsPage = 3;

// The analysis window at a size, on one of its pages, laid out.
void ShowPage(AnalysisWindow &analysis, QSize size, int page)
{
    analysis.show();
    analysis.resize(size);
    analysis.findChild<QTabWidget *>(PageControl)->setCurrentIndex(page);
    QCoreApplication::processEvents();
}

} // namespace

class TstSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void screenIsSmallAndScaled()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 1.5);
        QVERIFY(screen->availableGeometry().height() < 710);
    }

    // At the screen's own size the window opens within it, and every page's Continue and Close are in sight
    // without scrolling: they stand below the part of the page that scrolls.
    void everyPageCanBeFinished()
    {
        ProgramFixture fx;
        fx.state.project.ProjectActive = true;
        AnalysisWindow &analysis = fx.analysis();
        analysis.show();
        const QRect available = analysis.screen()->availableGeometry();
        QVERIFY2(available.contains(analysis.frameGeometry()) ||
                     available.contains(analysis.geometry().adjusted(0, 0, -1, -1)),
                 "the window lies within the screen");
        auto *pages = analysis.findChild<QTabWidget *>(PageControl);
        const auto &continues = AnalysisButtons::Continue;
        for (int page = 0; page < 4; ++page) {
            QCOMPARE(pages->currentIndex(), page);
            auto *next = analysis.findChild<QPushButton *>(QLatin1String(continues[page]));
            QVERIFY(!PageScrollArea(*pages, page)->isAncestorOf(next));
            QVERIFY(next->visibleRegion().boundingRect().size() == next->size());
            QTest::mouseClick(next, Qt::LeftButton);
        }
        QCOMPARE(pages->currentIndex(), 4);
        auto *close = analysis.findChild<QPushButton *>(AnalysisButtons::Close);
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QVERIFY(close->visibleRegion().boundingRect().size() == close->size());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!analysis.isVisible());
    }

    // The pages shrink with the window: at 1280 × 680 (a 1920 × 1080 screen at 150 %, less a task bar and a
    // title bar), maximised or as the window opens there, nothing scrolls; smaller, a page scrolls up and down
    // only, and its buttons stay in sight. German texts are the longer ones.
    void pagesShrinkWithTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("mayScroll");
        QTest::addColumn<bool>("extensions"); // the realistic model and the economics on: a note line, two buttons
        for (const char *language : {"en", "de"}) {
            QTest::addRow("1280 x 680 %s", language) << language << QSize(1280, 680 - 30) << false << false;
            QTest::addRow("1280 x 680, as opened, %s", language) << language << QSize(1010, 680 - 40) << false << false;
            QTest::addRow("1024 x 600 %s", language) << language << QSize(1024, 600 - 30) << true << false;
            QTest::addRow("911 x 512 %s", language) << language << QSize(911, 512 - 30) << true << false;
            QTest::addRow("1280 x 680, extensions on, %s", language)
                << language << QSize(1280, 680 - 30) << false << true;
            QTest::addRow("911 x 512, extensions on, %s", language) << language << QSize(911, 512 - 30) << true << true;
        }
    }

    void pagesShrinkWithTheWindow()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(bool, mayScroll);
        QFETCH(bool, extensions);
        ScopedTranslator german;
        if (language == u"de")
            QVERIFY2(german.load(GermanTable()), qPrintable(GermanTable()));
        ProgramFixture fx;
        fx.state.project.ProjectActive = true;
        // The longest results table: five savings rows, two of them custom titles as long as the setup takes.
        fx.state.project.Selection.custom1 = fx.state.project.Selection.custom2 = true;
        fx.state.project.CustomTitle1 = QStringLiteral("WWWWWWW Magnetic Coupling");
        fx.state.project.CustomTitle2 = QStringLiteral("MMMMMMMM Variable Pitch X");
        if (extensions) {
            QVERIFY(fx.state.project.Extensions.set(QStringLiteral("model"), QStringLiteral("realistic")));
            QVERIFY(fx.state.project.Extensions.set(QStringLiteral("system.static_fraction"), QStringLiteral("0.4")));
            QVERIFY(fx.state.project.Extensions.set(QStringLiteral("economics"), QStringLiteral("on")));
        }
        AnalysisWindow &analysis = fx.analysis();
        analysis.show();
        analysis.resize(size);
        QCOMPARE(analysis.size(), size);
        auto *pages = analysis.findChild<QTabWidget *>(PageControl);
        const QLatin1String buttons[] = {AnalysisButtons::Continue[0], AnalysisButtons::Continue[1],
                                         AnalysisButtons::Continue[2], AnalysisButtons::Continue[3],
                                         AnalysisButtons::Close};
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
            QScrollArea *scroll = PageScrollArea(*pages, page);
            QVERIFY(scroll);
            // Nothing is cut at the right: the page's content is no wider than its view.
            QWidget *body = scroll->widget();
            Shot(analysis, QStringLiteral("%1-%2x%3-page%4%5")
                               .arg(language)
                               .arg(size.width())
                               .arg(size.height())
                               .arg(page + 1)
                               .arg(extensions ? QStringLiteral("-extensions") : QString()));
            QVERIFY2(body->width() <= scroll->viewport()->width(), qPrintable(QStringLiteral("page %1: %2 wide in %3")
                                                                                  .arg(page)
                                                                                  .arg(body->minimumSizeHint().width())
                                                                                  .arg(scroll->viewport()->width())));
            if (!mayScroll)
                QVERIFY2(!scroll->verticalScrollBar()->isVisible(),
                         qPrintable(QStringLiteral("page %1 needs %2 of %3 pixels")
                                        .arg(page)
                                        .arg(body->minimumSizeHint().height())
                                        .arg(scroll->viewport()->height())));
            const QStringList faults = LayoutFaults(*body);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page) + faults.join(u"; ")));
            auto *button = analysis.findChild<QPushButton *>(buttons[page]);
            QVERIFY2(button->visibleRegion().boundingRect().size() == button->size(), buttons[page].data());
        }
    }

    // The results table's figures stand under their headings however wide the page: the headings and the rows
    // are laid out apart, the rows inside the panel's frame.
    void resultsLineUpWithTheirHeadings_data() { AddLaptopSizes(); }

    void resultsLineUpWithTheirHeadings()
    {
        QFETCH(QSize, size);
        ProgramFixture fx;
        fx.state.project.ProjectActive = true;
        AnalysisWindow &analysis = fx.analysis();
        ShowPage(analysis, size, ResultsPage);
        auto edges = [&](const char *name) {
            const QWidget *w = analysis.findChild<QWidget *>(QLatin1String(name));
            return std::pair(w->mapTo(&analysis, QPoint(0, 0)).x(), w->mapTo(&analysis, QPoint(w->width(), 0)).x());
        };
        const std::pair<const char *, const char *> columns[] = {{"Label72", "CONTROL1"},
                                                                 {"Label69", "VALUE1"},
                                                                 {"Label63", "VALUE1_KWH"},
                                                                 {"Label78", "VALUE1_CFP"},
                                                                 {"HDR08AA", "PAYBACKVALUE1"}};
        for (const auto &[heading, figure] : columns)
            QVERIFY2(edges(heading) == edges(figure), figure);
        // The columns share out the whole width: the first starts and the last ends near the panel's sides.
        const QWidget *panel = analysis.findChild<QWidget *>(QStringLiteral("ResultPanel"));
        QVERIFY(edges("CONTROL1").first - panel->mapTo(&analysis, QPoint(0, 0)).x() < 20);
        QVERIFY(panel->mapTo(&analysis, QPoint(panel->width(), 0)).x() - edges("PAYBACKVALUE1").second < 20);
    }

    // The Energy Graphs chart takes the page's width, whatever the window's.
    void chartTakesTheRoom_data() { AddLaptopSizes(); }

    void chartTakesTheRoom()
    {
        QFETCH(QSize, size);
        ProgramFixture fx;
        fx.state.project.ProjectActive = true;
        AnalysisWindow &analysis = fx.analysis();
        ShowPage(analysis, size, GraphsPage);
        const QWidget *area = analysis.findChild<QWidget *>(QStringLiteral("GraphArea"));
        const QWidget *chart =
            analysis.findChild<QWidget *>(QStringLiteral("Chart%1").arg(ChartKindCode(fx.state.GraphType)));
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->width(), area->width());
        QVERIFY(chart->visibleRegion().boundingRect().size() == chart->size());
    }
};

int main(int argc, char *argv[])
{
    // A 1366 × 768 screen at 150 %: 911 × 512 device-independent pixels (the plugin takes those).
    QTemporaryFile config;
    config.open();
    config.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 911, "height": 512,
                     "logicalDpi": 96, "dpr": 1.5}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    TstSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
