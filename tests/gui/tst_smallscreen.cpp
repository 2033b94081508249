// The analysis window on a laptop screen at 150 % scaling: it opens within the screen, and every page's
// Continue and Close can be reached by scrolling.
#include "ProgramFixture.h"
#include "WidgetActions.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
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
        auto *scroll = analysis.findChild<QScrollArea *>(QStringLiteral("PageScroll"));
        QVERIFY(scroll);
        auto *pages = analysis.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        const char *continues[] = {"ContinueStep1", "BitBtn2", "BitBtn8", "BitBtn13"};
        for (int page = 0; page < 4; ++page) {
            QCOMPARE(pages->currentIndex(), page);
            auto *next = analysis.findChild<QPushButton *>(QLatin1String(continues[page]));
            scroll->ensureWidgetVisible(next);
            QVERIFY(next->visibleRegion().boundingRect().size() == next->size());
            QTest::mouseClick(next, Qt::LeftButton);
        }
        QCOMPARE(pages->currentIndex(), 4);
        auto *close = analysis.findChild<QPushButton *>(QStringLiteral("BitBtn15"));
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        scroll->ensureWidgetVisible(close);
        QVERIFY(close->visibleRegion().boundingRect().size() == close->size());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!analysis.isVisible());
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
