// The analysis window over the program's own setup dialog.
#include "gui/analysis/SetupLink.h"
#include "gui/analysis/TFANFORM.h"

#include "gui/setup/TMULTIP.h"
#include "ui_TFANFORM.h"

namespace {

class TMULTIPLink : public SetupLink
{
public:
    explicit TMULTIPLink(TMULTIP &setup)
        : m_setup(setup)
    {
    }
    QDialog &dialog() override { return m_setup; }
    void selectPage(int index) override { m_setup.selectPage(index); }
    int checkedFuel() const override { return m_setup.checkedFuel(); }
    QString fuelDescription() const override { return m_setup.fuelDescription(); }
    QString co2LabelCaption() const override { return m_setup.co2LabelCaption(); }
    QString companyInfo() const override { return m_setup.companyInfo(); }
    QString preparedBy() const override { return m_setup.preparedBy(); }

private:
    TMULTIP &m_setup;
};

} // namespace

std::unique_ptr<SetupLink> LinkToSetup(TMULTIP &setup)
{
    return std::make_unique<TMULTIPLink>(setup);
}

TFANFORM::TFANFORM(AppState &state, UiDoor &ui, TMULTIP &setup, TCALCREP &overview, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_door(ui)
    , m_ownedSetup(LinkToSetup(setup))
    , m_setup(m_ownedSetup.get())
    , m_overview(overview)
    , m_ui(std::make_unique<::Ui::TFANFORM>())
{
    build();
}
