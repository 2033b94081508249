// The results page of the analysis window: the cost list, the savings rows and the method buttons.
#include "gui/analysis/AnalysisWindow.h"

#include "core/AppState.h"
#include "core/engine/ResultsRows.h"
#include "core/session/ProjectSession.h"
#include "core/session/RealisticSession.h"
#include "gui/analysis/CalculationOverview.h"
#include "gui/analysis/SetupDialogLink.h"
#include "gui/look/ProgramLook.h"
#include "ui_AnalysisWindow.h"

#include <QGridLayout>
#include <algorithm>

namespace {

// The labels of one savings row.
struct SavingsRowLabels
{
    QLabel *name;
    QLabel *cost;
    QLabel *energy;
    QLabel *carbon;
    QLabel *payback;
    QLabel *hiddenName;
};

// Where the results layout puts the savings panel: what lies above it has fixed heights.
constexpr int ResultPanelTop = 340;

void ShowColoured(QLabel &label, const QString &text, bool red)
{
    label.setText(text);
    SetTextColour(label, red ? RedText() : BlackText());
}

} // namespace

ResultsSettings AnalysisWindow::resultsSettings() const
{
    // The carbon source is what the setup dialog's fuel buttons show, which may differ from the project's.
    ResultsSettings settings = ResultsSettings::FromProject(m_state.project);
    settings.texts.carbonSentenceStart = m_setup->co2LabelCaption();
    settings.yearlyIncentive = m_ui->Incentive02->isChecked();
    settings.carbonSource = m_setup->checkedFuel();
    settings.userFuelTitle = m_setup->fuelDescription();
    return settings;
}

void AnalysisWindow::ShowEstimation(Application app)
{
    // With the realistic model on, the page shows its figures in place of the cube law's, and says so.
    const std::optional<RealisticEstimate> realistic = ProjectRealistic(m_state);
    const ResultsView view = realistic ? RealisticResults(m_state, *realistic, resultsSettings())
                                       : BuildResults(m_state.estimate.of(app), app, resultsSettings());
    showRealisticNote(realistic ? &realistic->inputs : nullptr);

    m_ui->FLOWM->setText(view.flowTitle);

    // The cost list: each position's button runs the handler of the method it shows.
    for (int p = 0; p < CostPositions; ++p) {
        if (p < view.costList.size()) {
            const CostLine &line = view.costList[p];
            m_positionMethods[p] = line.method;
            m_positionButtons[p]->setText(line.name);
            // The column shrinks with the page down to the longest caption, with some room to either side.
            m_positionButtons[p]->setMinimumWidth(m_positionButtons[p]->fontMetrics().horizontalAdvance(line.name) +
                                                  2 * ProgramLook::Spacing);
            m_positionButtons[p]->setVisible(true);
            m_positionValues[p]->setText(line.text);
        } else {
            m_positionButtons[p]->setVisible(false);
            m_positionValues[p]->clear();
        }
    }

    // The savings rows.
    const std::array<SavingsRowLabels, SavingsPositions> rows = {{
        {m_ui->CONTROL1, m_ui->VALUE1, m_ui->VALUE1_KWH, m_ui->VALUE1_CFP, m_ui->PAYBACKVALUE1, m_ui->PAYBACK1},
        {m_ui->CONTROL2, m_ui->VALUE2, m_ui->VALUE2_KWH, m_ui->VALUE2_CFP, m_ui->PAYBACKVALUE2, m_ui->PAYBACK2},
        {m_ui->CONTROL3, m_ui->VALUE3, m_ui->VALUE3_KWH, m_ui->VALUE3_CFP, m_ui->PAYBACKVALUE3, m_ui->PAYBACK3},
        {m_ui->CONTROL4, m_ui->VALUE4, m_ui->VALUE4_KWH, m_ui->VALUE4_CFP, m_ui->PAYBACKVALUE4, m_ui->PAYBACK4},
        {m_ui->CONTROL5, m_ui->VALUE5, m_ui->VALUE5_KWH, m_ui->VALUE5_CFP, m_ui->PAYBACKVALUE5, m_ui->PAYBACK5},
    }};
    for (int r = 0; r < SavingsPositions; ++r) {
        const SavingsRowLabels &row = rows[r];
        const bool shown = r < view.savingsRows.size();
        for (QLabel *label : {row.name, row.cost, row.hiddenName, row.payback}) {
            if (!shown)
                label->clear();
            label->setVisible(shown);
        }
        row.energy->setVisible(shown);
        row.carbon->setVisible(shown);
        if (!shown) {
            row.energy->setText(QStringLiteral("-"));
            continue;
        }
        const SavingsLine &line = view.savingsRows[r];
        row.name->setText(line.name);
        row.hiddenName->setText(line.name);
        row.cost->setText(line.costText);
        ShowColoured(*row.payback, line.paybackText, line.paybackRed);
        ShowColoured(*row.energy, line.energyText, line.energyRed);
        // With no fuel chosen the carbon figure keeps what it showed.
        if (view.carbonKnown)
            ShowColoured(*row.carbon, line.carbonText, line.carbonRed);
    }
    m_ui->ResultPanel->setFixedHeight(view.panelHeight);
    // Everything above the panel has a fixed height, so the gap alone puts the sentence at its top.
    m_ui->sentenceGap->changeSize(0, view.carbonSentenceTop - ResultPanelTop - view.panelHeight, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed);
    m_ui->resultsLayout->invalidate();

    m_ui->WeightLabel->setText(view.weightLabel);
    if (view.carbonKnown)
        m_ui->CO2LABELMAIN->setText(view.carbonSentence);
    fitResultColumns();
}

void AnalysisWindow::layOutResults()
{
    // The rows' grid lies inside the panel's frame, the headings' grid outside it: the frame comes off the
    // rows' margins so that both grids start and end at the same x.
    const int frame = m_ui->ResultPanel->frameWidth();
    const QMargins headings = m_ui->resultHeadings->contentsMargins();
    const QMargins rows = m_ui->resultRows->contentsMargins();
    m_ui->resultRows->setContentsMargins(headings.left() - frame, rows.top() - frame, headings.right() - frame, 0);
    // A pump shows fewer methods than a fan: the cost list keeps its columns where they are.
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->LINE4, m_ui->VAL4, m_ui->LINECUSTOM1, m_ui->VALCUSTOM1,
                                                       m_ui->LINECUSTOM2, m_ui->VALCUSTOM2}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    fitResultColumns();
}

void AnalysisWindow::fitResultColumns()
{
    // Each column is as wide as the widest of its headings and figures in both grids; what is left of the
    // width is shared out by the same stretch in both, so that the figures stand under their headings.
    QGridLayout *grids[] = {m_ui->resultHeadings, m_ui->resultRows};
    for (int column = 0; column < m_ui->resultHeadings->columnCount(); ++column) {
        int width = 0;
        for (QGridLayout *grid : grids)
            for (int row = 0; row < grid->rowCount(); ++row)
                if (QLayoutItem *item = grid->itemAtPosition(row, column))
                    if (QWidget *w = item->widget(); w && !w->isHidden())
                        width = std::max(width, w->sizeHint().width());
        for (QGridLayout *grid : grids)
            grid->setColumnMinimumWidth(column, width);
    }
}

void AnalysisWindow::positionClicked(int position)
{
    switch (m_positionMethods[position]) {
    case ControlMethod::NoSpeedControl:
        LINE1Click();
        break;
    case ControlMethod::VariableSpeedDrive:
        LINE2Click();
        break;
    case ControlMethod::OutletDamper:
    case ControlMethod::ThrottlingValve:
        LINE3Click();
        break;
    case ControlMethod::InletVane:
        LINE4Click();
        break;
    case ControlMethod::CustomCurve1:
        LINECUSTOM1Click();
        break;
    case ControlMethod::CustomCurve2:
        LINECUSTOM2Click();
        break;
    }
}

void AnalysisWindow::LINE1Click()
{
    showMessage(MsgIcon::Information,
                tr("No Speed Control: Energy Cost when the motor is running across the line.", "IDS_248"));
}

void AnalysisWindow::LINE2Click()
{
    openOverview(application(), 1);
}

void AnalysisWindow::LINE3Click()
{
    const Application app = application();
    openOverview(app, app == Application::Fan ? 2 : 3);
}

void AnalysisWindow::LINE4Click()
{
    openOverview(Application::Fan, 3);
}

void AnalysisWindow::LINECUSTOM1Click()
{
    openOverview(application(), 4);
}

void AnalysisWindow::LINECUSTOM2Click()
{
    openOverview(application(), 5);
}

void AnalysisWindow::openOverview(Application app, int methodCode)
{
    if (!CheckDutyCycle())
        return;
    ComputeProjectEstimate(m_state, estimateInputs(), app);
    m_overview.setOverview(app, methodCode);
    m_overview.setAnalysisTexts(powerLabelText(), m_checkedDutyTexts);
    showOver(m_overview);
}

void AnalysisWindow::CarbonFootPrintSetupClick()
{
    m_setup->selectPage(3);
    showOver(m_setup->dialog());
    ApplyNoteRule();
    Recalculate();
}
