// Time of the analysis window's Recalculate: field texts in, the results page's labels out.
#include "core/AppState.h"
#include "core/params/ParameterControls.h"
#include "gui/analysis/AnalysisWindow.h"
#include "gui/analysis/CalculationOverview.h"
#include "gui/analysis/SetupDialogLink.h"
#include "gui/app/UiDoor.h"

#include "OffscreenBenchmarkMain.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// A door that answers nothing: Recalculate asks nothing while the duty cycle totals 100.
struct SilentDoor : UiDoor
{
    // Every message answers Ok. A fatal error is thrown as FatalError with its text, which would
    // leave the benchmark loop.
    MsgAnswer message(MsgIcon, const QString &, MsgButtons) override { return MsgAnswer::Ok; }
    void beep() override {}
    [[noreturn]] void fatal(MsgIcon, const QString &text, MsgButtons) override { throw FatalError(text); }
    // Every dialog and outside action below is declined or returns empty. Any path that reaches
    // one changes nothing and waits for nobody.
    MsgAnswer saveDialog(const QString &) override { return MsgAnswer::Cancel; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QStringList openFileNames(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString folderName(QWidget *, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    bool printDialog(QWidget *, QPrinter &) override { return false; }
    bool openUrl(const QUrl &) override { return false; }
    bool startProgram(const QString &, const QStringList &) override { return false; }
    ProgramRun runProgram(const QString &, const QStringList &, int) override { return {}; }
    int showModal(QDialog &) override { return 0; }
};

// The setup dialog's bound fields, which the analysis window binds together with its own.
struct SetupFieldsOnly : QDialog, SetupDialogLink
{
    // Creates one control for each tag from 20 to 78 that has a control name and is not an
    // analysis parameter. Tags 71 and 72 get combo boxes, and every other tag gets a line edit.
    SetupFieldsOnly()
    {
        for (int tag = 20; tag <= 78; ++tag) {
            const QString name = ParameterControlName(tag);
            if (name.isEmpty() || IsAnalysisParameter(tag))
                continue;
            // Each control is a child of this dialog, so Qt deletes it together with the dialog.
            QWidget *control = tag == 71 || tag == 72 ? static_cast<QWidget *>(new QComboBox(this))
                                                      : static_cast<QWidget *>(new QLineEdit(this));
            // The object name is the only link here between a control and its parameter tag.
            control->setObjectName(name);
            // Index 0 is "Disabled" and index 1 is "Enabled".
            if (auto *list = qobject_cast<QComboBox *>(control))
                list->addItems({QStringLiteral("Disabled"), QStringLiteral("Enabled")});
        }
    }
    QDialog &dialog() override { return *this; }
    void selectPage(int) override {}
    // These fixed answers give every Recalculate call the same fuel and caption texts.
    std::optional<CarbonFuel> checkedFuel() const override { return CarbonFuel::Coal; }
    QString fuelDescription() const override { return QStringLiteral("Hydro"); }
    QString co2LabelCaption() const override
    {
        return QStringLiteral("Carbon Dioxide (CO2) savings estimation based on electricity produced from");
    }
    QString companyInfo() const override { return {}; }
    QString preparedBy() const override { return {}; }
};

// This is the shared body of both runs. customCurves switches both custom selections on or off
// together.
void RecalculateWindow(benchmark::State &bench, bool customCurves)
{
    SilentDoor door;
    AppState state(door);
    state.params.DefineAllParameters();
    state.project.Carbon = CarbonFactors{1.0, 0.705, 0.419, 0.55};
    state.project.Selection.custom1 = state.project.Selection.custom2 = customCurves;
    state.project.CustomTitle1 = QStringLiteral("Custom Control 1");
    state.project.CustomTitle2 = QStringLiteral("Custom Control 2");
    // The setup fields, overview and window are built once. Only Recalculate runs inside the loop.
    SetupFieldsOnly setup;
    CalculationOverview overview(state, door);
    AnalysisWindow form(state, door, setup, overview);
    // The fields must be loaded before timing starts, so that each Recalculate reads the same
    // field texts.
    form.show(); // loads the fields from the parameters
    for (auto _ : bench)
        form.Recalculate();
    form.hide();
}

void RecalculateFan(benchmark::State &bench)
{
    RecalculateWindow(bench, false);
}
// Reported in microseconds, since one Recalculate is much shorter than the chart and report runs.
BENCHMARK(RecalculateFan)->Unit(benchmark::kMicrosecond);

void RecalculateFanWithCustomCurves(benchmark::State &bench)
{
    RecalculateWindow(bench, true);
}
BENCHMARK(RecalculateFanWithCustomCurves)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // QApplication, not QGuiApplication, because this benchmark creates widgets: line edits, combo
    // boxes and dialogs.
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
