// The economics in the analysis window: a project that has them on offers the cumulative cash flow on the
// Energy Graphs page, drawn from the core's cash flows; the results page's Economics button switches them on
// and off.
#include "ControlNames.h"
#include "GermanTable.h"
#include "LayoutFaults.h"
#include "ProgramFixture.h"
#include "WidgetActions.h"
#include "core/economics/ComputeEconomics.h"
#include "core/economics/EconomicsSettings.h"
#include "core/engine/EstimateInputs.h"
#include "core/engine/ResultsRows.h"
#include "core/session/ProjectSession.h"
#include "gui/charts/ChartWidget.h"
#include "gui/setup/ProgramSetupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

namespace {

const QString GraphList = QStringLiteral("SelectionGraphType");
const QString CashFlowEntry = QStringLiteral("Cumulative Cash Flow Graph");

// A picture to look at, when pictures are asked for.
void keepShot(QWidget &w, const QString &name)
{
    const QString folder = qEnvironmentVariable("KELVADRA_SHOTS");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    w.grab().save(folder + u'/' + name);
}

// A fixture project with its extension block: the project file's lines as the program writes them.
QString projectWith(const ProgramFixture &fx, const QString &fixture, const QByteArray &extensions)
{
    const QString path = fx.copyFixture(fixture, QStringLiteral("project.KVD"));
    QFile f(path);
    if (!f.open(QIODevice::Append) || f.write("[FILE INFO]\r\n\r\n" + extensions) < 0)
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// The Energy Graphs chart the page shows now.
const ChartWidget *shownChart(QWidget &form)
{
    for (const ChartWidget *chart : form.findChildren<ChartWidget *>()) {
        if (chart->objectName().startsWith(QLatin1String("Chart")) && chart->isVisible())
            return chart;
    }
    return nullptr;
}

QStringList entries(QWidget &form)
{
    const auto *list = form.findChild<QComboBox *>(GraphList);
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

} // namespace

class TestEconomicsWindow : public QObject
{
    Q_OBJECT

private slots:
    // Opened from its file, the project lists the cash flow; chosen, the chart has one line per compared
    // method, year 0 to the last year of the life, ending where the core's discounted cash flow ends.
    void cashFlowOfAnOpenedProject_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("extensions");
        QTest::addColumn<int>("life");
        QTest::newRow("fan, defaults") << "fan_defaults.KVD" << QByteArray("economics=on\r\n") << 15;
        QTest::newRow("pump with a custom curve, 8 %, 10 years")
            << "pump_custom_curve.KVD"
            << QByteArray("economics=on\r\neconomics.life_years=10\r\neconomics.discount_rate=0.08\r\n") << 10;
    }
    void cashFlowOfAnOpenedProject()
    {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, extensions);
        QFETCH(int, life);
        ProgramFixture fx;
        fx.windows->setup->Load_OPT2();
        const QString file = projectWith(fx, fixture, extensions);
        fx.ui.expectModal(
            [&](QDialog &form) {
                auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
                for (int page = 0; page < 3; ++page)
                    QVERIFY(clickButton(form, AnalysisButtons::Continue[page]));
                QCOMPARE(tabs->currentIndex(), 3);
                QVERIFY2(entries(form).contains(CashFlowEntry), qPrintable(entries(form).join(u'|')));
                QVERIFY(chooseItem(form, GraphList, CashFlowEntry));

                // The core's figures for the project as the window has it.
                const ProjectState &project = fx.state.project;
                const Application app = ApplicationOf(project);
                const EstimateFigures &figures = fx.state.estimate.of(app);
                ResultsSettings settings = ResultsSettings::FromProject(project);
                settings.yearlyIncentive =
                    EstimateInputs::FromParameters(fx.state.params, project.Seps).yearlyIncentive;
                const ResultsView view = BuildResults(figures, app, settings);
                MethodList methods;
                for (const SavingsLine &line : view.savingsRows)
                    methods.append(line.method);
                const EconomicsInputs in = ProjectEconomicsInputs(project);
                QCOMPARE(in.lifeYears, life);
                const EconomicsResult core = ComputeEconomics(in, figures, methods, settings.yearlyIncentive);

                const ChartWidget *chart = shownChart(form);
                QVERIFY(chart);
                const ChartModel &model = chart->model();
                QCOMPARE(model.title, QStringLiteral("Cumulative Cash Flow of the VFD (Present Value)"));
                QCOMPARE(model.series.size(), methods.size());
                // The smallest saving in front: the series run from the last savings row to the first.
                for (int i = 0; i < methods.size(); ++i) {
                    const qsizetype row = methods.size() - 1 - i;
                    const ChartSeries &s = model.series[i];
                    QVERIFY2(s.name.startsWith(view.savingsRows[row].name), qPrintable(s.name));
                    QCOMPARE(s.points.size(), life + 1);
                    QCOMPARE(s.points.first().x(), 0.0);
                    QCOMPARE(s.points.last().x(), double(life));
                    QCOMPARE(core.methods[row].method, view.savingsRows[row].method);
                    const QList<double> sums = CumulativeFlows(core.methods[row].cashFlows, in.discountRate);
                    QCOMPARE(s.points.last().y(), sums.last());
                }
                keepShot(form, QStringLiteral("cashflow-%1.png").arg(fixture.section(u'_', 0, 0)));
                CloseWindow(form);
            },
            QStringLiteral("TFANFORM"));
        fx.main().OpenProjectFile(file);
        QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    }

    // The cash-flow chart and the Economics dialog in English and in German, at the window's designed size:
    // the German entry and title, no cut or overlapping text in the dialog. KELVADRA_SHOTS keeps pictures.
    void readableInEnglishAndGerman_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::newRow("en") << false << CashFlowEntry
                            << QStringLiteral("Cumulative Cash Flow of the VFD (Present Value)");
        QTest::newRow("de") << true << QStringLiteral("Grafik des kumulierten Zahlungsstroms")
                            << QStringLiteral("Kumulierter Zahlungsstrom des Frequenzumrichters (Barwert)");
    }
    void readableInEnglishAndGerman()
    {
        QFETCH(bool, german);
        QFETCH(QString, entry);
        QFETCH(QString, title);
        ScopedTranslator translator;
        if (german)
            QVERIFY(translator.load(GermanTable()));
        const QString language = QString::fromLatin1(QTest::currentDataTag());
        ProgramFixture fx;
        fx.windows->setup->Load_OPT2();
        const QString file = projectWith(fx, QStringLiteral("fan_defaults.KVD"), "economics=on\r\n");
        fx.ui.expectModal(
            [&](QDialog &form) {
                form.resize(1010, 710);
                for (int page = 0; page < 2; ++page)
                    QVERIFY(clickButton(form, AnalysisButtons::Continue[page]));
                fx.ui.expectModal(
                    [&](QDialog &d) {
                        d.show();
                        QCoreApplication::processEvents();
                        keepShot(d, QStringLiteral("economics-dialog-%1.png").arg(language));
                        const QStringList faults = LayoutFaults(d);
                        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
                        d.reject();
                    },
                    QStringLiteral("EconomicsDialog"));
                QVERIFY(clickButton(form, QStringLiteral("EconomicsButton")));
                QVERIFY(clickButton(form, AnalysisButtons::Continue[2]));
                QVERIFY(chooseItem(form, GraphList, entry));
                QCOMPARE(shownChart(form)->model().title, title);
                keepShot(form, QStringLiteral("cashflow-%1.png").arg(language));
                CloseWindow(form);
            },
            QStringLiteral("TFANFORM"));
        fx.main().OpenProjectFile(file);
        QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    }

    // Cancel changes nothing; OK stores the settings, marks the project changed and lists the cash flow; off
    // again, the entry goes and the page is back on the cost.
    void switchedOnFromTheResultsPage()
    {
        ProgramFixture fx;
        fx.windows->setup->Load_OPT2();
        AnalysisWindow &form = fx.analysis();
        form.show();
        auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        for (int page = 0; page < 2; ++page)
            QVERIFY(clickButton(form, AnalysisButtons::Continue[page]));
        QCOMPARE(tabs->currentIndex(), 2);
        QVERIFY(!entries(form).contains(CashFlowEntry));
        fx.state.project.ProjectModified = false;

        fx.ui.expectModal(
            [](QDialog &d) {
                d.findChild<QCheckBox *>(QStringLiteral("EconomicsOn"))->setChecked(true);
                d.reject();
            },
            QStringLiteral("EconomicsDialog"));
        QVERIFY(clickButton(form, QStringLiteral("EconomicsButton")));
        QVERIFY(fx.state.project.Extensions.isEmpty());
        QVERIFY(!fx.state.project.ProjectModified);
        QVERIFY(!entries(form).contains(CashFlowEntry));

        fx.ui.expectModal(
            [](QDialog &d) {
                d.findChild<QCheckBox *>(QStringLiteral("EconomicsOn"))->setChecked(true);
                d.findChild<QSpinBox *>(QStringLiteral("EconomicsLife"))->setValue(10);
                d.accept();
            },
            QStringLiteral("EconomicsDialog"));
        QVERIFY(clickButton(form, QStringLiteral("EconomicsButton")));
        QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
        QVERIFY(fx.state.project.ProjectModified);
        QCOMPARE(ProjectEconomicsInputs(fx.state.project).lifeYears, 10);

        // Straight on to the graphs: the entry is there and draws eleven years.
        QVERIFY(clickButton(form, AnalysisButtons::Continue[2]));
        QVERIFY(chooseItem(form, GraphList, CashFlowEntry));
        QCOMPARE(shownChart(form)->model().series.first().points.size(), 11);

        fx.ui.expectModal(
            [](QDialog &d) {
                d.findChild<QCheckBox *>(QStringLiteral("EconomicsOn"))->setChecked(false);
                d.accept();
            },
            QStringLiteral("EconomicsDialog"));
        tabs->setCurrentIndex(2);
        QVERIFY(clickButton(form, QStringLiteral("EconomicsButton")));
        QVERIFY(!entries(form).contains(CashFlowEntry));
        tabs->setCurrentIndex(3);
        QCOMPARE(form.findChild<QComboBox *>(GraphList)->currentIndex(), 0);
        QCOMPARE(shownChart(form)->model().title, QStringLiteral("Annual Operating Cost / Fan Application"));
    }
};

QTEST_MAIN(TestEconomicsWindow)
#include "tst_economicswindow.moc"
