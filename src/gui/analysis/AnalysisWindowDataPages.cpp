// The customer and system data pages of the analysis window.
#include "gui/analysis/AnalysisWindow.h"

#include "core/AppState.h"
#include "core/dutylog/DutyLogSource.h"
#include "gui/analysis/SetupDialogLink.h"
#include "gui/app/UiDoor.h"
#include "gui/charts/AnalysisCharts.h"
#include "gui/dutylog/DutyLogDialog.h"
#include "gui/look/ProgramLook.h"
#include "ui_AnalysisWindow.h"

// The index of each field here is its index in customerTexts and setCustomerTexts, with the
// project name last at index 9.
QList<QLineEdit *> AnalysisWindow::customerFieldsInFileOrder() const
{
    return {m_ui->PREPFOR,    m_ui->Titlefor, m_ui->Companyfor, m_ui->AddressFor, m_ui->ZipFor,
            m_ui->CountryFor, m_ui->Telfor,   m_ui->Faxfor,     m_ui->EmailFor,   m_ui->PROJECTNAME};
}

// The same ten fields as the file order with Companyfor moved first; only the order in which they
// are cleared differs.
QList<QLineEdit *> AnalysisWindow::customerFieldsInResetOrder() const
{
    return {m_ui->Companyfor, m_ui->PREPFOR, m_ui->Titlefor, m_ui->AddressFor, m_ui->ZipFor,
            m_ui->CountryFor, m_ui->Telfor,  m_ui->Faxfor,   m_ui->EmailFor,   m_ui->PROJECTNAME};
}

// Always returns ten entries, empty strings included.
QStringList AnalysisWindow::customerTexts() const
{
    QStringList texts;
    for (const QLineEdit *field : customerFieldsInFileOrder())
        texts << field->text();
    return texts;
}

// A shorter list empties the remaining fields, and extra entries are ignored: three texts fill
// PREPFOR, Titlefor and Companyfor, and the other seven fields are cleared.
void AnalysisWindow::setCustomerTexts(const QStringList &texts)
{
    const QList<QLineEdit *> fields = customerFieldsInFileOrder();
    for (int i = 0; i < fields.size(); ++i) {
        // The length limit is for typing: a longer text from a project file is kept whole.
        fields[i]->setText(i < texts.size() ? texts[i] : QString());
        // Puts the cursor at the start without selecting, so a text wider than the field shows its
        // beginning.
        fields[i]->home(false);
    }
}

QString AnalysisWindow::projectName() const
{
    return m_ui->PROJECTNAME->text();
}

QString AnalysisWindow::powerLabelText() const
{
    return m_ui->Power_Label->text();
}

// Parameters are numbered from 1 while the defaults array starts at 0, hence k - 1; clearing the
// customer fields afterwards marks the project modified only where a field held text.
void AnalysisWindow::set_default_values()
{
    for (int k = 1; k <= static_cast<int>(ProjectParameterDefaults.size()); ++k)
        m_state.params.setValue(k, ProjectParameterDefaults[k - 1]);
    ResetStep1Click();
}

void AnalysisWindow::ResetStep1Click()
{
    // An empty field raises no change, so only a real change marks the project.
    for (QLineEdit *field : customerFieldsInResetOrder())
        field->setText(QString());
}

void AnalysisWindow::TEXTChange()
{
    m_state.project.ProjectModified = true;
    emit customerTextChanged();
}

// The setup dialog opens on its page 4 through showOver, so the fields are stored first; the note
// rule is applied again because that page can change ShowCustomerInfo.
void AnalysisWindow::ReportLayoutClick()
{
    m_setup->selectPage(4);
    showOver(m_setup->dialog());
    ApplyNoteRule();
}

// The three notes are shown only while customer information is switched off in the preferences.
void AnalysisWindow::ApplyNoteRule()
{
    const bool noteShown = !m_state.prefs.ShowCustomerInfo;
    for (QLabel *note : {m_ui->NOTE1, m_ui->NOTE2, m_ui->NOTE3})
        note->setVisible(noteShown);
}

void AnalysisWindow::ApplyPowerCaptions()
{
    const bool kw = m_state.project.PowerInKW;
    m_ui->Power_Label->setText(kw ? tr("kW", "IDS_234") : tr("HP", "IDS_235"));
}

void AnalysisWindow::ApplyCurrencyCaptions()
{
    const ProjectState &project = m_state.project;
    m_ui->Currency_label->setText(project.CurrencySymbol);
    m_ui->Currency_label2->setText(project.CurrencySubUnit);
    // Reads the power caption, so ApplyPowerCaptions must run first, as it does in FormShow; with
    // "$" and kW this gives "$/kW".
    m_ui->CompanyIncentiveLabel->setText(project.CurrencySymbol + u'/' + m_ui->Power_Label->text());
}

// toggled fires for the button being unchecked as well as for the one being checked; only the
// checked one writes, so A173 ends as 1 for a one-time incentive.
void AnalysisWindow::Incentive01Click(bool checked)
{
    if (checked)
        m_ui->A173->setText(QStringLiteral("1"));
}

// Writes 0 into A173 for the yearly incentive, the kind estimateInputs reports as yearlyIncentive.
void AnalysisWindow::Incentive02Click(bool checked)
{
    if (checked)
        m_ui->A173->setText(QStringLiteral("0"));
}

// A175 carries the check box state as the text 1 or 0.
void AnalysisWindow::CBFP_SELECTClick(bool checked)
{
    m_ui->A175->setText(checked ? QStringLiteral("1") : QStringLiteral("0"));
}

// Flow point order: index k here is index k in DutyTexts, DefaultDutyCycle and the log result's
// percent.
std::array<QLineEdit *, FlowPointCount> AnalysisWindow::dutyFields() const
{
    return {m_ui->A110, m_ui->A111, m_ui->A112, m_ui->A113, m_ui->A114,
            m_ui->A115, m_ui->A116, m_ui->A117, m_ui->A118, m_ui->A119};
}

DutyTexts AnalysisWindow::dutyTexts() const
{
    const std::array<QLineEdit *, FlowPointCount> fields = dutyFields();
    DutyTexts texts;
    for (int k = 0; k < FlowPointCount; ++k)
        texts[k] = fields[k]->text();
    return texts;
}

// Passes the raw field texts; parsing them with the project's separators is left to the engine.
EstimateInputs AnalysisWindow::estimateInputs() const
{
    EstimateInputs in;
    in.hoursPerDay = m_ui->A101->text();
    in.daysPerWeek = m_ui->A102->text();
    in.weeksPerYear = m_ui->A103->text();
    in.price = m_ui->A104->text();
    in.motorPower = m_ui->A105->text();
    in.motorEfficiency = m_ui->A106->text();
    in.incentive = m_ui->A108->text();
    in.vfdCost = m_ui->A109->text();
    in.duty = dutyTexts();
    in.yearlyIncentive = m_ui->Incentive02->isChecked();
    return in;
}

// fieldLeft arrives for every guarded field, so the total is refreshed only for the ten duty
// fields.
void AnalysisWindow::A110Exit(QLineEdit *field)
{
    // The range check has run; a duty field also refreshes the total.
    const std::array<QLineEdit *, FlowPointCount> fields = dutyFields();
    if (std::find(fields.begin(), fields.end(), field) != fields.end())
        ShowDutyCycleTotal();
}

// All ten defaults are written before the total is refreshed once, which recalculates when they
// add up to 100.
void AnalysisWindow::BitBtn19Click()
{
    const std::array<QLineEdit *, FlowPointCount> fields = dutyFields();
    for (int k = 0; k < FlowPointCount; ++k)
        fields[k]->setText(FormatGrouped(0, DefaultDutyCycle[k], m_state.project.Seps));
    ShowDutyCycleTotal();
}

void AnalysisWindow::DutyFromLogClick()
{
    const QString path = m_door.openFileName(this, tr("Open a Log of Readings"),
                                             tr("Logged data (*.csv *.txt *.tsv);;All files (*)"), QString());
    // An empty path means the file choice was cancelled, and nothing changes.
    if (path.isEmpty())
        return;
    const std::array<int, FlowPointCount> current = ReadDutyCycle(dutyTexts(), m_state.project.Seps);
    DutyLogDialog dialog(path, current, PowerToFlow::OfProject(m_state.project.Extensions), this);
    // An accepted dialog without a result also leaves every field as it was.
    if (m_door.showModal(dialog) != QDialog::Accepted || !dialog.result())
        return;
    const DutyLogResult &r = *dialog.result();
    // All ten fields first and the total once: one step, one recalculation.
    const std::array<QLineEdit *, FlowPointCount> fields = dutyFields();
    for (int k = 0; k < FlowPointCount; ++k)
        fields[k]->setText(FormatGrouped(0, r.percent[k], m_state.project.Seps));
    // When the dialog supplies the daily hours, the week is set to 7 days and the year to 52
    // weeks.
    if (dialog.takeHours()) {
        m_ui->A101->setText(FormatGrouped(1, dialog.hoursPerDay(), m_state.project.Seps));
        m_ui->A102->setText(FormatGrouped(0, 7, m_state.project.Seps));
        m_ui->A103->setText(FormatGrouped(0, 52, m_state.project.Seps));
    }
    // Recorded in the project extensions, which the duty field texts alone do not carry, so the
    // project is marked modified here.
    RecordDutyLogSource(m_state.project.Extensions, dialog.fileName(), r);
    m_state.project.ProjectModified = true;
    ShowDutyCycleTotal();
}

// With a total of 100 the figure turns black, the warning is hidden and the estimate is
// recalculated. With any other total, for example 95, the label reads "95%" in red, the warning
// shows, the duty bars are marked invalid, and no recalculation runs.
void AnalysisWindow::ShowDutyCycleTotal()
{
    const int total = DutyCycleTotal(dutyTexts(), m_state.project.Seps);
    m_ui->Label50->setText(tr("%1%", "Percent").arg(total));
    m_ui->LabelMustEqual100->setText(tr("Must equal 100%!", "IDS_246"));
    m_dutyTotalValid = total == 100;
    m_charts->SetDutyBarsValid(m_dutyTotalValid);
    if (m_dutyTotalValid) {
        SetTextColour(*m_ui->Label50, BlackText());
        m_ui->LabelMustEqual100->setVisible(false);
        Recalculate();
    } else {
        SetTextColour(*m_ui->Label50, RedText());
        m_ui->LabelMustEqual100->setVisible(true);
    }
}

// Follows the total at the last refresh, not the current field texts.
QColor AnalysisWindow::dutyBarColour() const
{
    return m_dutyTotalValid ? QColor(Qt::blue) : QColor(Qt::red);
}
