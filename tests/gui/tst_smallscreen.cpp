// The analysis window on a laptop screen at 150 % scaling: it opens within the screen, its pages shrink with it,
// and every page's Continue and Close stay in sight.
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
        auto *pages = analysis.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        const char *continues[] = {"ContinueStep1", "BitBtn2", "BitBtn8", "BitBtn13"};
        for (int page = 0; page < 4; ++page) {
            QCOMPARE(pages->currentIndex(), page);
            auto *next = analysis.findChild<QPushButton *>(QLatin1String(continues[page]));
            QVERIFY(!PageScrollArea(*pages, page)->isAncestorOf(next));
            QVERIFY(next->visibleRegion().boundingRect().size() == next->size());
            QTest::mouseClick(next, Qt::LeftButton);
        }
        QCOMPARE(pages->currentIndex(), 4);
        auto *close = analysis.findChild<QPushButton *>(QStringLiteral("BitBtn15"));
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QVERIFY(close->visibleRegion().boundingRect().size() == close->size());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!analysis.isVisible());
    }

    // The pages shrink with the window: at 1280 × 680 (a 1920 × 1080 screen at 150 %, less a task bar and a
    // title bar) nothing scrolls; smaller, a page scrolls up and down only, and its buttons stay in sight.
    void pagesShrinkWithTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("mayScroll");
        QTest::newRow("1280 x 680") << QSize(1280, 680 - 30) << false;
        QTest::newRow("1024 x 600") << QSize(1024, 600 - 30) << true;
        QTest::newRow("911 x 512") << QSize(911, 512 - 30) << true;
    }

    void pagesShrinkWithTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, mayScroll);
        ProgramFixture fx;
        fx.state.project.ProjectActive = true;
        AnalysisWindow &analysis = fx.analysis();
        analysis.show();
        analysis.resize(size);
        QCOMPARE(analysis.size(), size);
        auto *pages = analysis.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        const char *buttons[] = {"ContinueStep1", "BitBtn2", "BitBtn8", "BitBtn13", "BitBtn15"};
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
            QScrollArea *scroll = PageScrollArea(*pages, page);
            QVERIFY(scroll);
            // Nothing is cut at the right: the page's content is no wider than its view.
            QWidget *body = scroll->widget();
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
            auto *button = analysis.findChild<QPushButton *>(QLatin1String(buttons[page]));
            QVERIFY2(button->visibleRegion().boundingRect().size() == button->size(), buttons[page]);
        }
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
