#pragma once

#include "core/params/ProjectUnits.h"

#include <QDialog>
#include <memory>

struct AppState;
struct SetupFields;
class BoundFieldGuard;
class SetupFieldWidgets;
class CompanyLogoDialog;
class SettingsStore;
class UiDoor;

namespace Ui {
class ProgramSetupDialog;
}

// The program setup dialog: report options, units and currency, control-method curves, custom curves,
// carbon footprint and report texts. The settings transfers themselves are core functions working on
// SetupFields; this window copies that struct to and from its controls.
// Form id TMULTIP, kept as its object name.
class ProgramSetupDialog : public QDialog
{
    Q_OBJECT

public:
    ProgramSetupDialog(AppState &state, UiDoor &ui, SettingsStore &reg, CompanyLogoDialog &logo,
                       QWidget *parent = nullptr);
    ~ProgramSetupDialog() override;

    // Start-up load: fields, working curves, carbon factors and parameters 20 … 78 from the store.
    void Load_OPT2();
    // Before the dialog is shown and after a project is opened.
    void Load_OPT();

    void selectPage(int index);
    // The first checked of CFP01 … CFP04; none when none is.
    std::optional<CarbonFuel> checkedFuel() const;
    // The user-defined fuel's description (CFPDES).
    QString fuelDescription() const;
    // The caption of the hidden label CO2LABEL.
    QString co2LabelCaption() const;
    // The report's letterhead texts as stored: what the dialog's OK saved, never an edit that was cancelled.
    QString companyInfo() const;
    QString preparedBy() const;
    // After a project's load pass: the unit and currency choices follow the project.
    void showProjectUnits(bool powerInKW, Currency currencyMode, const QString &customCurrency);

    // Every way of closing copies the bound fields into their parameters; only "&Ok" stores.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormDeactivate();
    void PageControl1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void SelectBClick();
    void cancel_buttonClick();
    void BitBtn20Click();
    void VIEVLogo();

    // Tags the bound controls with their parameter, so that the range check finds its limits.
    void tagParameterFields();
    // The range check of a bound field that still has the focus, as if it had been left.
    SetupFields fields() const;
    void showFields(const SetupFields &fields);

    AppState &m_state;
    UiDoor &m_door;
    SettingsStore &m_reg;
    CompanyLogoDialog &m_logo;
    std::unique_ptr<::Ui::ProgramSetupDialog> m_ui;
    std::unique_ptr<SetupFieldWidgets> m_widgets;
    BoundFieldGuard *m_guard = nullptr;
    // The logo file when the dialog was shown; closing without "&Ok" keeps it.
    QString m_shownLogoFileName;
};
