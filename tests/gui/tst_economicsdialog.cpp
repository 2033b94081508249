#include "GermanTable.h"
#include "ScriptedPrompter.h"
#include "core/engine/ComputeEstimate.h"
#include "core/params/ParameterTable.h"
#include "gui/analysis/EconomicsDialog.h"
#include "gui/look/ProgramLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

// A picture of the dialog for looking at, when pictures are asked for.
void keepShot(QWidget &w, const char *name)
{
    const QString folder = qEnvironmentVariable("KELVADRA_SHOTS");
    if (folder.isEmpty())
        return;
    w.show();
    QCoreApplication::processEvents();
    w.grab().save(folder + u'/' + QLatin1String(name));
}

// The results of a fan with every default: three methods against the drive.
EconomicsView defaultFan()
{
    ScriptedPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    EnergyEstimate estimate;
    ComputeEstimate(estimate, Application::Fan, EstimateInputs::FromParameters(table, Separators{}),
                    WorkingCurves::AfterStartup(), 0.7457, Separators{});
    EconomicsView v;
    v.figures = estimate.of(Application::Fan);
    v.results = BuildResults(v.figures, Application::Fan, ResultsSettings{});
    return v;
}

QString cellText(const QTableWidget &t, int row, int column)
{
    return t.item(row, column) ? t.item(row, column)->text() : QString();
}

int rowOf(const QTableWidget &t, const QString &name)
{
    for (int r = 0; r < t.rowCount(); ++r) {
        if (cellText(t, r, 0) == name)
            return r;
    }
    return -1;
}

} // namespace

class TestEconomicsDialog : public QObject
{
    Q_OBJECT

private slots:
    // The drive and the three methods, cheapest over their life first; the drive has no figures of its own
    // against itself.
    void rankedByLifeCycleCost()
    {
        EconomicsDialog dialog(defaultFan(), EconomicsInputs{});
        const auto *table = dialog.findChild<QTableWidget *>("EconomicsTable");
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(cellText(*table, 0, 0), MethodDisplayName(ControlMethod::VariableSpeedDrive, {}, {}));
        QVERIFY(cellText(*table, 0, 1).isEmpty());
        QCOMPARE(cellText(*table, 3, 0), MethodDisplayName(ControlMethod::NoSpeedControl, {}, {}));
        QCOMPARE(dialog.findChild<QLabel *>("EconomicsAssumptions")->text(),
                 QStringLiteral("15 years, 6 % discount, energy +2 %/year"));
        keepShot(dialog, "economics-en.png");
    }

    // In German: the window, its assumptions line and the figures with German separators.
    void german()
    {
        ScopedTranslator german;
        QVERIFY(german.load(GermanTable()));
        EconomicsView view = defaultFan();
        view.results = BuildResults(view.figures, Application::Fan, ResultsSettings{});
        view.seps = Separators{u',', u'.'};
        view.currencySymbol = QStringLiteral("€");
        EconomicsDialog dialog(view, EconomicsInputs{});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Wirtschaftlichkeit über die Lebensdauer"));
        QCOMPARE(dialog.findChild<QLabel *>("EconomicsAssumptions")->text(),
                 QStringLiteral("15 Jahre, 6 % Kalkulationszins, Energie +2 %/Jahr"));
        const auto *table = dialog.findChild<QTableWidget *>("EconomicsTable");
        QVERIFY(cellText(*table, 1, 3).endsWith(QStringLiteral(" Jahre")));
        QVERIFY(cellText(*table, 1, 1).contains(u'.')); // thousands
        keepShot(dialog, "economics-de.png");
    }

    // Changing an assumption recomputes at once: at 0 % and a flat price over one year the damper's NPV is
    // its saving less the drive, 52,278.80 − 12,000.
    void recomputesOnChange()
    {
        EconomicsDialog dialog(defaultFan(), EconomicsInputs{});
        dialog.findChild<QDoubleSpinBox *>("EconomicsDiscount")->setValue(0);
        dialog.findChild<QDoubleSpinBox *>("EconomicsEscalation")->setValue(0);
        dialog.findChild<QSpinBox *>("EconomicsLife")->setValue(1);
        const auto *table = dialog.findChild<QTableWidget *>("EconomicsTable");
        const int damper = rowOf(*table, MethodDisplayName(ControlMethod::OutletDamper, {}, {}));
        QVERIFY(damper >= 0);
        QCOMPARE(cellText(*table, damper, 1), QStringLiteral("$ 40,279"));
        QCOMPARE(cellText(*table, damper, 3), QStringLiteral("0.230 Years"));

        // A maintenance burden that no saving outweighs: no rate, never paid back, both red.
        dialog.findChild<QDoubleSpinBox *>("EconomicsMaintenance")->setValue(1e6);
        const int vane = rowOf(*table, MethodDisplayName(ControlMethod::InletVane, {}, {}));
        QCOMPARE(cellText(*table, vane, 2), QStringLiteral("None"));
        QCOMPARE(cellText(*table, vane, 3), QStringLiteral("Never"));
        QCOMPARE(table->item(vane, 3)->foreground().color(), RedText());
    }

    // What the user leaves is what the dialog gives back; percentages become fractions.
    void givesBackTheInputs()
    {
        EconomicsInputs in;
        in.on = true;
        in.lifeYears = 20;
        in.discountRate = 0.08;
        in.energyEscalation = -0.01;
        in.maintenanceDelta = 250;
        in.demandRate = 12.5;
        in.peakFlow = 80;
        EconomicsDialog dialog(defaultFan(), in);
        EconomicsInputs out = dialog.inputs();
        QVERIFY(out.on);
        QCOMPARE(out.lifeYears, 20);
        QCOMPARE(out.discountRate, 0.08);
        QCOMPARE(out.energyEscalation, -0.01);
        QCOMPARE(out.maintenanceDelta, 250.0);
        QCOMPARE(out.demandRate, 12.5);
        QCOMPARE(out.peakFlow, 80.0);

        dialog.findChild<QCheckBox *>("EconomicsOn")->setChecked(false);
        dialog.findChild<QDoubleSpinBox *>("EconomicsPeakFlow")->setValue(5); // below the lowest point
        out = dialog.inputs();
        QVERIFY(!out.on);
        QCOMPARE(out.peakFlow, 10.0);
        dialog.findChild<QDoubleSpinBox *>("EconomicsPeakFlow")->setValue(0);
        QCOMPARE(dialog.inputs().peakFlow, 0.0);
    }
};

QTEST_MAIN(TestEconomicsDialog)
#include "tst_economicsdialog.moc"
