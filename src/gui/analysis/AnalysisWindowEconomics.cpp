// The analysis window's life-cycle economics: the button on the results page, its dialog and the cash-flow
// chart that follows the results.
#include "gui/analysis/AnalysisWindow.h"

#include "core/AppState.h"
#include "core/charts/CashFlowGraph.h"
#include "core/economics/EconomicsSettings.h"
#include "core/economics/ProjectEconomics.h"
#include "core/session/RealisticSession.h"
#include "gui/analysis/EconomicsDialog.h"
#include "gui/app/UiDoor.h"
#include "gui/charts/AnalysisCharts.h"
#include "ui_AnalysisWindow.h"

#include <QPushButton>

// Puts the button third in the results page's button row and threads it into the tab chain between
// BitBtn7 and BitBtn8. buildRealisticResults places its compare button at
// indexOf(m_economicsButton) + 1 and re-links the tab chain from it, so this has to run first.
void AnalysisWindow::buildEconomics()
{
    m_economicsButton = new QPushButton(tr("&Economics…"), this);
    m_economicsButton->setObjectName(QStringLiteral("EconomicsButton"));
    m_economicsButton->setToolTip(tr("Net present value, rate of return and life-cycle cost of the VFD"));
    m_economicsButton->setMinimumSize(100, 30);
    m_ui->page2Nav->insertWidget(2, m_economicsButton);
    connect(m_economicsButton, &QPushButton::clicked, this, &AnalysisWindow::EconomicsClick);
    setTabOrder(m_ui->BitBtn7, m_economicsButton);
    setTabOrder(m_economicsButton, m_ui->BitBtn8);
}

// Gathers everything the economics dialog and the cash-flow chart read: the estimate of the
// current application, the realistic estimate of the project, and the results view built with the
// same settings the results page uses.
EconomicsView AnalysisWindow::economicsView() const
{
    const Application app = application();
    EconomicsView v;
    v.figures = m_state.estimate.of(app);
    v.realistic = ProjectRealistic(m_state);
    v.results = BuildResults(v.figures, app, resultsSettings());
    // The Incentive02 check box decides whether the incentive is treated as yearly; both the
    // dialog and ProjectEconomics take it from here.
    v.yearlyIncentive = m_ui->Incentive02->isChecked();
    v.currencySymbol = m_state.project.CurrencySymbol;
    v.seps = m_state.project.Seps;
    return v;
}

void AnalysisWindow::EconomicsClick()
{
    // A failing duty cycle stops the click before anything is recalculated or shown.
    if (!CheckDutyCycle())
        return;
    // Recalculate first, so the view handed to the dialog reflects the inputs as they are now.
    Recalculate();
    EconomicsDialog dialog(economicsView(), ProjectEconomicsInputs(m_state.project), this);
    if (m_door.showModal(dialog) != QDialog::Accepted)
        return;
    // The project is only marked modified when SetProjectEconomicsInputs reports that the inputs
    // changed. The chart is refreshed after every accepted dialog either way.
    if (SetProjectEconomicsInputs(m_state.project, dialog.inputs()))
        m_state.project.ProjectModified = true;
    refreshEconomics();
}

void AnalysisWindow::refreshEconomics()
{
    const EconomicsView v = economicsView();
    // With no economics result the chart is handed std::nullopt, which clears the cash-flow graph
    // instead of leaving a stale one.
    const std::optional<EconomicsResult> result = ProjectEconomics(m_state, v.results, v.yearlyIncentive);
    m_charts->SetCashFlowGraph(
        result ? std::optional(BuildCashFlowGraph(*result, v.results, ChartSettings::FromProject(m_state.project)))
               : std::nullopt);
}
