// The analysis window over the program's own setup dialog.
#include "gui/analysis/AnalysisWindow.h"
#include "gui/analysis/SetupDialogLink.h"

#include "gui/setup/ProgramSetupDialog.h"
#include "ui_AnalysisWindow.h"

namespace {

// Forwards each SetupDialogLink call to the setup dialog it refers to. It holds only a reference,
// so that dialog must outlive the link.
class ProgramSetupDialogLink : public SetupDialogLink
{
public:
    explicit ProgramSetupDialogLink(ProgramSetupDialog &setup)
        : m_setup(setup)
    {
    }
    QDialog &dialog() override { return m_setup; }
    void selectPage(int index) override { m_setup.selectPage(index); }
    std::optional<CarbonFuel> checkedFuel() const override { return m_setup.checkedFuel(); }
    QString fuelDescription() const override { return m_setup.fuelDescription(); }
    QString co2LabelCaption() const override { return m_setup.co2LabelCaption(); }
    QString companyInfo() const override { return m_setup.companyInfo(); }
    QString preparedBy() const override { return m_setup.preparedBy(); }

private:
    ProgramSetupDialog &m_setup;
};

} // namespace

std::unique_ptr<SetupDialogLink> LinkToSetup(ProgramSetupDialog &setup)
{
    // The caller owns the returned link.
    return std::make_unique<ProgramSetupDialogLink>(setup);
}

// m_setup reads m_ownedSetup.get(), so m_ownedSetup must be declared before m_setup; members are
// initialised in declaration order.
AnalysisWindow::AnalysisWindow(AppState &state, UiDoor &ui, ProgramSetupDialog &setup, CalculationOverview &overview,
                               QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_door(ui)
    , m_ownedSetup(LinkToSetup(setup))
    , m_setup(m_ownedSetup.get())
    , m_overview(overview)
    , m_ui(std::make_unique<::Ui::AnalysisWindow>())
{
    // All widgets and connections are made in build().
    build();
}
