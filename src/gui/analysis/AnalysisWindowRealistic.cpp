// The analysis window's realistic savings: the "System and losses" button of the System Data page and its
// dialog, the note and the comparison button of the results page, and the power data set of Energy Graphs.
#include "gui/analysis/AnalysisWindow.h"

#include "core/AppState.h"
#include "core/charts/RealisticCharts.h"
#include "core/session/RealisticSession.h"
#include "gui/analysis/RealisticComparisonDialog.h"
#include "gui/analysis/SystemLossesDialog.h"
#include "gui/app/UiDoor.h"
#include "gui/charts/AnalysisCharts.h"
#include "ui_AnalysisWindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

void AnalysisWindow::buildSystemLossesButton()
{
    // In the page's button row beside Help: the row under the duty chart has no room for a third button in
    // German.
    auto *open = new QPushButton(tr("System and l&osses…"), m_ui->Help->parentWidget());
    open->setObjectName(QStringLiteral("SystemLossesButton"));
    open->setToolTip(tr("Realistic savings: the system curve and the part-load losses of motor and drive"));
    open->setMinimumSize(m_ui->Help->minimumSize());
    open->setAutoDefault(false); // Enter stays with the page's Continue
    m_ui->page1Nav->insertWidget(m_ui->page1Nav->indexOf(m_ui->Help) + 1, open);
    setTabOrder(m_ui->Help, open);
    connect(open, &QPushButton::clicked, this, &AnalysisWindow::SystemLossesClick);
}

void AnalysisWindow::buildRealisticResults()
{
    // Beside the savings heading, where the row has room to spare: one line that says which figures the page
    // shows. A line of its own would cost the page its fit on a laptop screen.
    m_realisticNote = new QLabel(m_ui->ResultsArea);
    m_realisticNote->setObjectName(QStringLiteral("RealisticNote"));
    m_realisticNote->setWordWrap(true);
    m_realisticNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont small = m_realisticNote->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_realisticNote->setFont(small);
    m_realisticNote->setVisible(false);
    m_ui->savingsHeading->insertWidget(m_ui->savingsHeading->indexOf(m_ui->Label64) + 1, m_realisticNote, 1);

    m_compareButton = new QPushButton(tr("C&ube law vs your system…"), this);
    m_compareButton->setObjectName(QStringLiteral("RealisticCompareButton"));
    m_compareButton->setToolTip(tr("Cost, energy and payback by the cube law and on your system, side by side"));
    m_compareButton->setMinimumSize(100, 30);
    m_compareButton->setVisible(false);
    m_compareButton->setAutoDefault(false);
    m_ui->page2Nav->insertWidget(m_ui->page2Nav->indexOf(m_economicsButton) + 1, m_compareButton);
    connect(m_compareButton, &QPushButton::clicked, this, &AnalysisWindow::RealisticCompareClick);
    setTabOrder(m_economicsButton, m_compareButton);
    setTabOrder(m_compareButton, m_ui->BitBtn8);
}

void AnalysisWindow::SystemLossesClick()
{
    SystemLossesDialog dialog(m_state.project.Extensions, m_state.project.Seps, this);
    if (showOver(dialog) != QDialog::Accepted)
        return;
    const ExtensionSettings settings = dialog.settings();
    if (settings == m_state.project.Extensions)
        return;
    m_state.project.Extensions = settings;
    m_state.project.ProjectModified = true;
    // Recalculates when the duty cycle allows, without a message about it here.
    ShowDutyCycleTotal();
}

void AnalysisWindow::showRealisticNote(const RealisticInputs *in)
{
    m_compareButton->setVisible(in != nullptr);
    m_realisticNote->setVisible(in != nullptr);
    // The row has no room for the Continue hint beside a fourth button, in German least of all.
    m_ui->ContinueHint3->setVisible(in == nullptr);
    if (!in) {
        m_realisticNote->clear();
        return;
    }
    const QString share = FormatGrouped(0, 100 * in->staticFraction, m_state.project.Seps);
    QString text;
    if (in->motorPartLoad && in->drivePartLoad)
        text = tr("Realistic savings: system curve (static %1 %) and part-load losses of motor and drive");
    else if (in->motorPartLoad)
        text = tr("Realistic savings: system curve (static %1 %) and the motor's part-load losses");
    else if (in->drivePartLoad)
        text = tr("Realistic savings: system curve (static %1 %) and the drive's part-load losses");
    else
        text = tr("Realistic savings: system curve (static %1 %), constant efficiencies");
    m_realisticNote->setText(text.arg(share));
}

void AnalysisWindow::RealisticCompareClick()
{
    if (!CheckDutyCycle())
        return;
    Recalculate();
    const std::optional<RealisticEstimate> realistic = ProjectRealistic(m_state);
    if (!realistic)
        return;
    const ResultsSettings settings = resultsSettings();
    RealisticComparisonDialog dialog(BuildResults(m_state.estimate.of(application()), application(), settings),
                                     RealisticResults(m_state, *realistic, settings), this);
    showOver(dialog);
}

void AnalysisWindow::refreshPowerGraph()
{
    const std::optional<RealisticEstimate> realistic = ProjectRealistic(m_state);
    if (!realistic) {
        m_charts->SetPowerComparisonGraph(std::nullopt);
        return;
    }
    ChartModel model =
        BuildPowerComparisonGraph(*realistic, ChartSettings::FromProject(m_state.project), powerLabelText());
    const auto flagged = [](const RealisticPoint &p) {
        return p.flagged();
    };
    if (std::any_of(realistic->points.cbegin(), realistic->points.cend(), flagged))
        model.note = tr("Red rings: the machine runs left of half its best flow (recirculation) or below 20 % speed "
                        "(motor cooling); check these points with its maker.");
    m_charts->SetPowerComparisonGraph(std::move(model));
}
