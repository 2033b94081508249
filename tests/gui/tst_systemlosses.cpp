// The realistic savings in the windows: the "System and losses" dialog, the results page with the model on and
// off, the comparison window and the power data set of Energy Graphs.
#include "GermanTable.h"
#include "ProgramFixture.h"
#include "WidgetActions.h"
#include "core/engine/EstimateInputs.h"
#include "core/extensions/ExtensionKeys.h"
#include "core/realistic/RealisticEstimate.h"
#include "core/session/ProjectSession.h"
#include "gui/analysis/RealisticComparisonDialog.h"
#include "gui/analysis/SystemLossesDialog.h"
#include "gui/charts/AnalysisCharts.h"
#include "gui/charts/ChartWidget.h"
#include "gui/setup/ProgramSetupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

const QString OnBox = QStringLiteral("RealisticOn");
const QString StaticBox = QStringLiteral("StaticFraction");
const QString ShutoffBox = QStringLiteral("ShutoffRatio");
const QString MotorBox = QStringLiteral("MotorPartLoad");
const QString ShareBox = QStringLiteral("FixedLossShare");
const QString DriveBox = QStringLiteral("DrivePartLoad");
const QString OpenButton = QStringLiteral("SystemLossesButton");
const QString CompareButton = QStringLiteral("RealisticCompareButton");
const QString Note = QStringLiteral("RealisticNote");
const QString GraphList = QStringLiteral("SelectionGraphType");
const QString PowerGraph = QStringLiteral("Power at each flow: cube law and your system");

QString lossBox(int i)
{
    return QStringLiteral("DriveLoss%1").arg(i);
}

template<class T> T &child(QWidget &root, const QString &name)
{
    T *w = root.findChild<T *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return *w;
}

void pressOk(QDialog &dialog)
{
    child<QDialogButtonBox>(dialog, QStringLiteral("SystemLossesButtons")).button(QDialogButtonBox::Ok)->click();
}

// A picture to look at, when pictures are asked for.
void keepShot(QWidget &w, const QString &name)
{
    const QString folder = qEnvironmentVariable("KELVADRA_SHOTS");
    if (folder.isEmpty())
        return;
    w.show();
    QCoreApplication::processEvents();
    w.grab().save(folder + u'/' + name);
}

ExtensionSettings with(std::initializer_list<std::pair<const char *, const char *>> values)
{
    ExtensionSettings s;
    for (const auto &[key, value] : values) {
        if (!s.set(QLatin1String(key), QLatin1String(value)))
            qFatal("bad setting %s", key);
    }
    return s;
}

// The analysis window of a started program with the default fan, shown.
struct Window
{
    ProgramFixture fx;
    AnalysisWindow &form = fx.analysis();

    Window()
    {
        fx.windows->setup->Load_OPT2();
        form.show();
        // The size the window has on a screen that holds it, for the pictures.
        form.resize(1010, 710);
        QApplication::setActiveWindow(&form);
        fx.state.project.ProjectModified = false;
    }
    template<class T = QWidget> T &get(const QString &name) { return child<T>(form, name); }
    void goToPage(int page) { get<QTabWidget>(QStringLiteral("PageControl1")).setCurrentIndex(page); }
    // Through the dialog, as the user does it.
    void setInDialog(const std::function<void(QDialog &)> &change)
    {
        fx.ui.expectModal(
            [change](QDialog &d) {
                change(d);
                pressOk(d);
            },
            QStringLiteral("SystemLossesDialog"));
        goToPage(1);
        clickButton(form, OpenButton);
        QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    }
    void switchOn(double staticPercent)
    {
        setInDialog([staticPercent](QDialog &d) {
            child<QCheckBox>(d, OnBox).setChecked(true);
            child<QDoubleSpinBox>(d, StaticBox).setValue(staticPercent);
        });
    }
    // What the core gives for the project as it stands, shown as the report shows it.
    ResultsSettings settings() const
    {
        ResultsSettings s = ResultsSettings::FromProject(fx.state.project);
        s.yearlyIncentive = EstimateInputs::FromParameters(fx.state.params, fx.state.project.Seps).yearlyIncentive;
        return s;
    }
    ResultsView classic() const
    {
        const Application app = ApplicationOf(fx.state.project);
        return BuildResults(fx.state.estimate.of(app), app, settings());
    }
    ResultsView realistic() const
    {
        const Application app = ApplicationOf(fx.state.project);
        const RealisticEstimate r = ComputeRealisticEstimate(fx.state.estimate.of(app), app,
                                                             RealisticInputs::FromSettings(fx.state.project.Extensions),
                                                             PowerFactorFor(fx.state.project.PowerInKW));
        return BuildResults(r.figures, app, settings());
    }
    // The cost list and savings rows as the page shows them.
    QStringList shownFigures()
    {
        QStringList texts;
        for (const char *name : {"VAL1", "VAL2", "VAL3", "VAL4", "VALUE1", "VALUE1_KWH", "PAYBACKVALUE1", "VALUE2",
                                 "VALUE2_KWH", "PAYBACKVALUE2", "VALUE3", "VALUE3_KWH", "PAYBACKVALUE3"})
            texts << get<QLabel>(QLatin1String(name)).text();
        return texts;
    }
    static QStringList figuresOf(const ResultsView &v)
    {
        QStringList texts;
        for (int p = 0; p < 4; ++p)
            texts << (p < v.costList.size() ? v.costList[p].text : QString());
        for (int r = 0; r < 3; ++r)
            texts << v.savingsRows[r].costText << v.savingsRows[r].energyText << v.savingsRows[r].paybackText;
        return texts;
    }
    QStringList graphEntries()
    {
        auto &list = get<QComboBox>(GraphList);
        QStringList entries;
        for (int i = 0; i < list.count(); ++i)
            entries << list.itemText(i);
        return entries;
    }
};

} // namespace

class TestSystemLosses : public QObject
{
    Q_OBJECT

private slots:
    // Each input writes its own key and nothing else: a key the user did not touch stays unset, so that the
    // project file keeps its bytes.
    void writesWhatWasChanged_data()
    {
        QTest::addColumn<std::function<void(QDialog &)>>("change");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        using Change = std::function<void(QDialog &)>;
        QTest::newRow("switch") << Change([](QDialog &d) { child<QCheckBox>(d, OnBox).setChecked(true); }) << "model"
                                << "realistic";
        QTest::newRow("static share in %")
            << Change([](QDialog &d) { child<QDoubleSpinBox>(d, StaticBox).setValue(37.5); })
            << "system.static_fraction"
            << "0.375";
        QTest::newRow("shut-off ratio") << Change([](QDialog &d) {
            child<QDoubleSpinBox>(d, ShutoffBox).setValue(1.6);
        }) << "system.shutoff_ratio"
                                        << "1.6";
        QTest::newRow("motor part load off")
            << Change([](QDialog &d) { child<QCheckBox>(d, MotorBox).setChecked(false); }) << "motor.part_load"
            << "off";
        QTest::newRow("fixed loss share in %")
            << Change([](QDialog &d) { child<QDoubleSpinBox>(d, ShareBox).setValue(20); }) << "motor.fixed_loss_share"
            << "0.2";
        QTest::newRow("drive part load off")
            << Change([](QDialog &d) { child<QCheckBox>(d, DriveBox).setChecked(false); }) << "drive.part_load"
            << "off";
        // (50,50) is the fifth of the eight points.
        QTest::newRow("one drive loss") << Change([](QDialog &d) {
            child<QDoubleSpinBox>(d, lossBox(4)).setValue(1.75);
        }) << "drive.losses"
                                        << "0.9,1.1,1.7,1.1,1.75,2.1,1.6,2.4";
    }
    void writesWhatWasChanged()
    {
        QFETCH(std::function<void(QDialog &)>, change);
        QFETCH(QString, key);
        QFETCH(QString, value);
        SystemLossesDialog dialog(with({}), Separators{});
        change(dialog);
        const ExtensionSettings after = dialog.settings();
        QCOMPARE(after.entries().size(), 1);
        QCOMPARE(after.entries().first().key, key);
        QCOMPARE(after.entries().first().value, value);
    }

    // Opened and left as it was, the dialog gives the settings back as they came, unknown keys and values finer
    // than its boxes show included.
    void untouchedChangesNothing()
    {
        ExtensionSettings s = with({{"model", "realistic"}, {"system.static_fraction", "0.3333"}});
        s.keepUnknown(QStringLiteral("zeta.future_key"), QStringLiteral("1"));
        SystemLossesDialog dialog(s, Separators{});
        QCOMPARE(dialog.settings(), s);
        // Back and forth is no change either.
        auto &share = child<QDoubleSpinBox>(dialog, StaticBox);
        const double shown = share.value();
        share.setValue(50);
        share.setValue(shown);
        QCOMPARE(dialog.settings(), s);
    }

    // The boxes take the keys' ranges: a typed value beyond them cannot be entered, and what the dialog
    // writes is always a value the key accepts.
    void boxesHoldTheKeysRanges_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("scale"); // box units per key unit
        QTest::newRow("static") << StaticBox << "system.static_fraction" << 100.0;
        QTest::newRow("shut-off") << ShutoffBox << "system.shutoff_ratio" << 1.0;
        QTest::newRow("fixed share") << ShareBox << "motor.fixed_loss_share" << 100.0;
        QTest::newRow("drive loss") << lossBox(7) << "drive.losses" << 1.0;
    }
    void boxesHoldTheKeysRanges()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(double, scale);
        SystemLossesDialog dialog(with({{"model", "realistic"}}), Separators{});
        auto &b = child<QDoubleSpinBox>(dialog, box);
        const ExtensionKey &k = *FindExtensionKey(key);
        QCOMPARE(b.minimum(), k.min * scale);
        QCOMPARE(b.maximum(), k.max * scale);
        dialog.show();
        b.setFocus();
        b.selectAll();
        QTest::keyClicks(&b, QStringLiteral("999"));
        QVERIFY(b.value() <= k.max * scale);
        b.setValue(k.max * scale);
        ExtensionSettings s = dialog.settings();
        QVERIFY(s.stored(key));
        QString error;
        QVERIFY2(ExtensionSettings().set(key, *s.stored(key), &error), qPrintable(error));
    }

    // The defaults button puts the default drive back, and the chart follows the system curve as it is typed.
    void defaultsAndLiveChart()
    {
        SystemLossesDialog dialog(with({{"model", "realistic"}, {"drive.losses", "1,1,1,1,1,1,1,1"}}), Separators{});
        dialog.show();
        QVERIFY(clickButton(dialog, QStringLiteral("DriveLossDefaults")));
        QCOMPARE(dialog.inputs().driveLosses, (std::array<double, 8>{0.9, 1.1, 1.7, 1.1, 1.4, 2.1, 1.6, 2.4}));
        QCOMPARE(dialog.settings().value(QStringLiteral("drive.losses")),
                 FindExtensionKey(QStringLiteral("drive.losses"))->defaultText());

        const auto &chart = child<ChartWidget>(dialog, QStringLiteral("SystemCurveChart"));
        // The system curve starts at the static head.
        QCOMPARE(chart.model().series.first().points.first(), QPointF(0, 0));
        child<QDoubleSpinBox>(dialog, StaticBox).setValue(40);
        QCOMPARE(chart.model().series.first().points.first(), QPointF(0, 40));
        // The machine at full speed starts at its shut-off head.
        child<QDoubleSpinBox>(dialog, ShutoffBox).setValue(1.5);
        QCOMPARE(chart.model().series[1].points.first(), QPointF(0, 150));
        // n = sqrt((hs + (a - hs) q²) / a): 0.858, 0.729 and 0.620 at 80, 60 and 40 % flow.
        QCOMPARE(child<QLabel>(dialog, QStringLiteral("PartSpeeds")).text(),
                 QStringLiteral("Part speed: for 80, 60 and 40 % flow the drive runs at 86, 73 and 62 % speed."));
        keepShot(dialog, QStringLiteral("systemlosses-en.png"));
    }

    // Off, the settings wait greyed; the part-load switches grey their own inputs.
    void switchesGreyWhatTheyTurnOff()
    {
        SystemLossesDialog dialog(with({}), Separators{});
        auto &share = child<QDoubleSpinBox>(dialog, StaticBox);
        QVERIFY(!share.isEnabled());
        child<QCheckBox>(dialog, OnBox).setChecked(true);
        QVERIFY(share.isEnabled());
        child<QCheckBox>(dialog, DriveBox).setChecked(false);
        QVERIFY(!child<QDoubleSpinBox>(dialog, lossBox(0)).isEnabled());
        QVERIFY(child<QDoubleSpinBox>(dialog, ShareBox).isEnabled());
        child<QCheckBox>(dialog, MotorBox).setChecked(false);
        QVERIFY(!child<QDoubleSpinBox>(dialog, ShareBox).isEnabled());
    }

    // From the System Data page: OK writes the project and marks it changed; Cancel, or OK with nothing
    // changed, leaves both alone.
    void okAndCancel()
    {
        Window w;
        const ExtensionSettings before = w.fx.state.project.Extensions;
        w.fx.ui.expectModal(
            [](QDialog &d) {
                child<QCheckBox>(d, OnBox).setChecked(true);
                child<QDoubleSpinBox>(d, StaticBox).setValue(40);
                d.reject();
            },
            QStringLiteral("SystemLossesDialog"));
        w.goToPage(1);
        keepShot(w.form, QStringLiteral("systemdata-en.png"));
        QVERIFY(clickButton(w.form, OpenButton));
        QCOMPARE(w.fx.state.project.Extensions, before);
        QVERIFY(!w.fx.state.project.ProjectModified);

        w.setInDialog([](QDialog &) {});
        QCOMPARE(w.fx.state.project.Extensions, before);
        QVERIFY(!w.fx.state.project.ProjectModified);

        w.switchOn(40);
        QCOMPARE(w.fx.state.project.Extensions.value(QStringLiteral("model")), QStringLiteral("realistic"));
        QCOMPARE(w.fx.state.project.Extensions.number(QStringLiteral("system.static_fraction")), 0.4);
        QVERIFY(w.fx.state.project.ProjectModified);
    }

    // On, the results page shows what the core computes for the user's system, and says so under the table.
    void resultsShowTheRealisticFigures()
    {
        Window w;
        w.goToPage(2);
        const QStringList classic = w.shownFigures();
        QCOMPARE(classic, Window::figuresOf(w.classic()));
        QVERIFY(!w.get(Note).isVisible());
        QVERIFY(!w.get(CompareButton).isVisible());

        w.switchOn(40);
        w.goToPage(2);
        const QStringList realistic = Window::figuresOf(w.realistic());
        QCOMPARE(w.shownFigures(), realistic);
        QVERIFY(realistic != classic);
        QVERIFY(w.get(Note).isVisible());
        QCOMPARE(
            w.get<QLabel>(Note).text(),
            QStringLiteral("Realistic savings: system curve (static 40 %) and part-load losses of motor and drive"));
        QVERIFY(w.get(CompareButton).isVisible());
        keepShot(w.form, QStringLiteral("results-realistic-en.png"));

        // Off again: the page is as it was, the note and the button gone, whatever else the project keeps.
        w.setInDialog([](QDialog &d) { child<QCheckBox>(d, OnBox).setChecked(false); });
        w.goToPage(2);
        QCOMPARE(w.shownFigures(), classic);
        QVERIFY(!w.get(Note).isVisible());
        QVERIFY(!w.get(CompareButton).isVisible());
    }

    // The note says which losses count.
    void noteNamesTheLosses_data()
    {
        QTest::addColumn<bool>("motor");
        QTest::addColumn<bool>("drive");
        QTest::addColumn<QString>("note");
        QTest::newRow("motor only") << true << false
                                    << "Realistic savings: system curve (static 25 %) and the motor's part-load losses";
        QTest::newRow("drive only") << false << true
                                    << "Realistic savings: system curve (static 25 %) and the drive's part-load losses";
        QTest::newRow("neither") << false << false
                                 << "Realistic savings: system curve (static 25 %), constant efficiencies";
    }
    void noteNamesTheLosses()
    {
        QFETCH(bool, motor);
        QFETCH(bool, drive);
        QFETCH(QString, note);
        Window w;
        w.setInDialog([&](QDialog &d) {
            child<QCheckBox>(d, OnBox).setChecked(true);
            child<QDoubleSpinBox>(d, StaticBox).setValue(25);
            child<QCheckBox>(d, MotorBox).setChecked(motor);
            child<QCheckBox>(d, DriveBox).setChecked(drive);
        });
        w.goToPage(2);
        QCOMPARE(w.get<QLabel>(Note).text(), note);
        QCOMPARE(w.shownFigures(), Window::figuresOf(w.realistic()));
    }

    // The comparison window: each method's cost both ways, and the savings against the drive both ways.
    void cubeLawVersusYourSystem()
    {
        Window w;
        w.switchOn(40);
        w.goToPage(2);
        const ResultsView cube = w.classic();
        const ResultsView yours = w.realistic();
        QStringList row;
        int rows = 0;
        w.fx.ui.expectModal(
            [&](QDialog &d) {
                const auto &t = child<QTableWidget>(d, QStringLiteral("RealisticComparisonTable"));
                rows = t.rowCount();
                // The damper's row.
                for (int r = 0; r < t.rowCount(); ++r) {
                    if (t.item(r, 0)->text() != MethodDisplayName(ControlMethod::OutletDamper, {}, {}))
                        continue;
                    for (int c = 1; c < t.columnCount(); ++c)
                        row << t.item(r, c)->text();
                }
                keepShot(d, QStringLiteral("comparison-en.png"));
                d.reject();
            },
            QStringLiteral("RealisticComparisonDialog"));
        QVERIFY(clickButton(w.form, CompareButton));
        QVERIFY2(w.fx.ui.scriptDone(), qPrintable(w.fx.ui.pendingScript()));
        QCOMPARE(rows, cube.costList.size());
        const auto cost = [](const ResultsView &v) {
            for (const CostLine &c : v.costList)
                if (c.method == ControlMethod::OutletDamper)
                    return c.text;
            return QString();
        };
        const auto saving = [](const ResultsView &v) {
            for (const SavingsLine &s : v.savingsRows)
                if (s.method == ControlMethod::OutletDamper)
                    return s;
            return SavingsLine{};
        };
        QCOMPARE(row, (QStringList{cost(cube), cost(yours), saving(cube).costText, saving(yours).costText,
                                   saving(cube).energyText, saving(yours).energyText, saving(cube).paybackText,
                                   saving(yours).paybackText}));
    }

    // Energy Graphs lists the power data set only while the model is on: two series, cube law and your system,
    // ten points each, the points below a fifth of the speed ringed and explained.
    void powerDataSetOnlyWhenOn()
    {
        Window w;
        w.goToPage(3);
        QVERIFY(!w.graphEntries().contains(PowerGraph));

        w.switchOn(0);
        w.goToPage(3);
        QCOMPARE(w.graphEntries().indexOf(PowerGraph), 3);
        QVERIFY(chooseItem(w.form, GraphList, PowerGraph));
        const ChartModel &model = w.get<ChartWidget>(QStringLiteral("Chart1")).model();
        QCOMPARE(model.title, PowerGraph);
        QCOMPARE(model.series.size(), 2);
        const RealisticEstimate r = ComputeRealisticEstimate(
            w.fx.state.estimate.of(Application::Fan), Application::Fan,
            RealisticInputs::FromSettings(w.fx.state.project.Extensions), PowerFactorFor(w.fx.state.project.PowerInKW));
        for (const ChartSeries &s : model.series)
            QCOMPARE(s.points.size(), 10);
        // Flow 10 % is the first point, 100 % the last.
        QCOMPARE(model.series[0].points[0], QPointF(10, r.points[9].cubeLawInput));
        QCOMPARE(model.series[1].points[9], QPointF(100, r.points[0].inputPower));
        // With no static head the speed follows the flow: 10 % flow is below a fifth of the speed.
        QCOMPARE(model.series[1].flaggedPoints, QList<int>{0});
        QVERIFY(model.note.startsWith(QStringLiteral("Red rings:")));
        keepShot(w.form, QStringLiteral("powergraph-en.png"));

        // Off, the entry goes and the charts fall back to the cost.
        w.setInDialog([](QDialog &d) { child<QCheckBox>(d, OnBox).setChecked(false); });
        w.goToPage(3);
        QVERIFY(!w.graphEntries().contains(PowerGraph));
        QCOMPARE(w.get<ChartWidget>(QStringLiteral("Chart1")).model().title,
                 QStringLiteral("Annual Operating Cost / Fan Application"));
    }

    // Pictures in German, for looking at; and the texts are German.
    void german()
    {
        ScopedTranslator german;
        QVERIFY(german.load(GermanTable()));
        SystemLossesDialog dialog(with({{"model", "realistic"}, {"system.static_fraction", "0.4"}}),
                                  Separators{u',', u'.'});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Anlage und Verluste"));
        keepShot(dialog, QStringLiteral("systemlosses-de.png"));
        Window w;
        w.switchOn(40);
        keepShot(w.form, QStringLiteral("systemdata-de.png"));
        w.goToPage(2);
        QVERIFY(w.get<QLabel>(Note).text().startsWith(QStringLiteral("Realistische Einsparung")));
        keepShot(w.form, QStringLiteral("results-realistic-de.png"));
        w.goToPage(3);
        QVERIFY(chooseItem(w.form, GraphList,
                           QStringLiteral("Leistung bei jedem Volumenstrom: kubisches Gesetz und Ihre Anlage")));
        keepShot(w.form, QStringLiteral("powergraph-de.png"));
        w.fx.ui.expectModal(
            [](QDialog &d) {
                keepShot(d, QStringLiteral("comparison-de.png"));
                d.reject();
            },
            QStringLiteral("RealisticComparisonDialog"));
        w.goToPage(2);
        QVERIFY(clickButton(w.form, CompareButton));
    }
};

QTEST_MAIN(TestSystemLosses)
#include "tst_systemlosses.moc"
