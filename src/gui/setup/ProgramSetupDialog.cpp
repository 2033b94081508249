/*
 * A tabbed setup window that holds no settings of its own: each action reads the controls into a
 * SetupFields through SetupFieldWidgets, lets a core transfer work on the struct with AppState and
 * the SettingsStore, and writes the result back. Showing refills the controls; deactivation and
 * closing copy them into AppState, and Save_Opt runs only from the OK button. The logo file name
 * taken at each showing is put back unless the dialog is accepted.
 */
#include "gui/setup/ProgramSetupDialog.h"

#include "core/AppState.h"
#include "core/params/ParameterControls.h"
#include "core/setup/PreferenceDefaults.h"
#include "core/setup/SettingsTransfers.h"
#include "core/setup/SetupFieldTransfer.h"
#include "core/setup/SetupShow.h"
#include "gui/app/Translations.h"
#include "gui/app/UiDoor.h"
#include "gui/params/BoundFieldGuard.h"
#include "gui/params/ParameterFields.h"
#include "gui/setup/CompanyLogoDialog.h"
#include "gui/setup/SetupFieldWidgets.h"
#include "ui_ProgramSetupDialog.h"

#include <QCoreApplication>
#include <QShowEvent>

namespace {

// The usual opening size; the resize below grows it where the layout's minimum is larger.
constexpr QSize StartSize(690, 472);

// Controls that carry stored values but are not offered to the user.
const char *const HiddenControls[] = {
    "L7",
    "L5",
    "L4",
    "VFDE90",
    "VFDE80",
    "VFDE70",
    "VFDE60",
    "VFDE50",
    "VFDE40",
    "VFDE30",
    "VFDE20",
    "VFDE10",
    "CST01",
    "CST02",
    "DAMPERSELECT",
    "INLETVANESELECT",
    "VALVESELECT",
    "CO2LABEL",
    "Closing_Line1",
    "Closing_Line2",
};

// Power unit and currency belong to the project once one is open.
const char *const UnitControls[] = {"Units",  "Currency", "CUR001", "CUR002",    "CUR003",
                                    "CUR004", "KW",       "HP",     "CURRCUSTOM"};

} // namespace

ProgramSetupDialog::ProgramSetupDialog(AppState &state, UiDoor &ui, SettingsStore &reg, CompanyLogoDialog &logo,
                                       QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_door(ui)
    , m_reg(reg)
    , m_logo(logo)
    , m_ui(std::make_unique<::Ui::ProgramSetupDialog>())
{
    m_ui->setupUi(this);
    ShowPercentLabelsInLanguage(*this);
    // Hidden by object name; a name with no control is passed over.
    for (const char *name : HiddenControls) {
        if (auto *w = findChild<QWidget *>(QLatin1String(name)))
            w->hide();
    }
    // Built after setupUi, as it looks the named controls up once.
    m_widgets = std::make_unique<SetupFieldWidgets>(*this);

    // Tags first, so the controls carry their parameter when the guard is set on the window.
    tagParameterFields();
    m_guard = new BoundFieldGuard(state, EmptyField::Keep, this);
    m_guard->guardWindow(*this);

    connect(m_ui->PageControl1, &QTabWidget::currentChanged, this, &ProgramSetupDialog::PageControl1Click);
    connect(m_ui->GoBack_button, &QPushButton::clicked, this, &ProgramSetupDialog::BitBtn2Click);
    connect(m_ui->NextButton, &QPushButton::clicked, this, &ProgramSetupDialog::BitBtn3Click);
    connect(m_ui->SelectBtn, &QPushButton::clicked, this, &ProgramSetupDialog::SelectBClick);
    connect(m_ui->cancel_button, &QPushButton::clicked, this, &ProgramSetupDialog::cancel_buttonClick);
    connect(m_ui->BitBtn20, &QPushButton::clicked, this, &ProgramSetupDialog::BitBtn20Click);
    connect(m_ui->VIEWLOGO, &QPushButton::clicked, this, &ProgramSetupDialog::VIEVLogo);

    // The page buttons keep their places when one of them is hidden.
    for (QWidget *button : {static_cast<QWidget *>(m_ui->GoBack_button), static_cast<QWidget *>(m_ui->NextButton)}) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }

    // The smallest size follows the layout now, before the window exists on screen; longer translations
    // grow the dialog beyond its usual size rather than being cut off.
    layout()->activate();
    // With a minimum size hint of 720 x 460, the window starts at 720 x 472.
    resize(StartSize.expandedTo(minimumSizeHint()));
    FormCreate();
}

ProgramSetupDialog::~ProgramSetupDialog() = default;

void ProgramSetupDialog::tagParameterFields()
{
    // Parameters are numbered from 1; only setup parameters get a tag.
    for (int p = 1; p <= m_state.params.ParameterCount(); ++p) {
        const ParameterRecord &record = m_state.params[p];
        if (!IsSetupParameter(record.Tag))
            continue;
        QWidget *control = findChild<QWidget *>(ParameterControlName(record.Tag));
        if (!control)
            m_door.fatal(MsgIcon::Error, QCoreApplication::translate("ParameterFields", "TAG NUMBER A1 NOT FOUND!"),
                         MsgButtons::Ok);
        // The tag is the parameter's index p, not its Tag value.
        control->setProperty(ParameterTagProperty, p);
    }
}

SetupFields ProgramSetupDialog::fields() const
{
    return m_widgets->read();
}

void ProgramSetupDialog::showFields(const SetupFields &fields)
{
    m_widgets->write(fields);
}

void ProgramSetupDialog::Load_OPT2()
{
    // The transfers read and change the whole struct, so fields they do not touch keep the values
    // shown.
    SetupFields f = fields();
    ::Load_OPT2(m_state, m_reg, f);
    showFields(f);
}

void ProgramSetupDialog::Load_OPT()
{
    SetupFields f = fields();
    ::Load_OPT(m_state, m_reg, f);
    showFields(f);
}

void ProgramSetupDialog::FormCreate()
{
    selectPage(0);
    // Called by hand, as setCurrentIndex emits no currentChanged when page 0 is already current.
    PageControl1Click();
}

void ProgramSetupDialog::selectPage(int index)
{
    // Out-of-range indexes are ignored, so Back on the first page or Next on the last does
    // nothing.
    if (index >= 0 && index < m_ui->PageControl1->count())
        m_ui->PageControl1->setCurrentIndex(index);
}

std::optional<CarbonFuel> ProgramSetupDialog::checkedFuel() const
{
    return UnitFromCode<CarbonFuel>(SetupFields::firstChecked(fields().CFP));
}

QString ProgramSetupDialog::fuelDescription() const
{
    return m_ui->CFPDES->text();
}

QString ProgramSetupDialog::companyInfo() const
{
    return ReadStringPref(m_reg, Pref::CompanyInfo);
}

QString ProgramSetupDialog::preparedBy() const
{
    return ReadStringPref(m_reg, Pref::PreparedBy);
}

QString ProgramSetupDialog::co2LabelCaption() const
{
    return m_ui->CO2LABEL->text();
}

void ProgramSetupDialog::showProjectUnits(bool powerInKW, Currency currencyMode, const QString &customCurrency)
{
    SetupFields f = fields();
    f.checkPowerUnit(powerInKW);
    SetupFields::checkOnly(f.CUR, UnitCode(currencyMode));
    // Other currency modes leave the custom currency text as it was.
    if (currencyMode == Currency::UserDefined)
        f.CURRCUSTOM = customCurrency;
    showFields(f);
}

void ProgramSetupDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Not when the window system shows it again after it was minimised.
    if (!event->spontaneous())
        FormShow();
}

void ProgramSetupDialog::FormShow()
{
    // With a project open, the unit and currency controls are disabled; they are enabled again at
    // a showing with none open.
    const bool unitsChangeable = !m_state.project.ProjectActive;
    for (const char *name : UnitControls) {
        if (auto *w = findChild<QWidget *>(QLatin1String(name)))
            w->setEnabled(unitsChangeable);
    }

    SetupFields f = fields();
    FillSetupFields(m_state, m_reg, f);
    showFields(f);
    m_ui->LOGOFILEN->setToolTip(m_state.prefs.LogoFileName);
    // Remembered for done, which restores it unless the dialog is accepted.
    m_shownLogoFileName = m_state.prefs.LogoFileName;

    // Refreshes Back and Next for the tab that stayed selected from the last showing.
    PageControl1Click();
}

bool ProgramSetupDialog::event(QEvent *event)
{
    // Another window of the program taking the focus (the logo window, a message) counts as leaving.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        FormDeactivate();
    return QDialog::event(event);
}

void ProgramSetupDialog::FormDeactivate()
{
    // A value typed but not yet checked is pulled into its limits before it reaches the table.
    CheckFocusedField(m_state, *this, EmptyField::Keep);
    // Only AppState is changed here; nothing is written to the store.
    SetupFields f = fields();
    ::Set_Fields(m_state, f, TransferDirection::FromFields);
}

void ProgramSetupDialog::done(int result)
{
    // Copies the fields for every result while the window is still up.
    if (isVisible())
        FormDeactivate();
    if (result != Accepted)
        m_state.prefs.LogoFileName = m_shownLogoFileName;
    QDialog::done(result);
}

void ProgramSetupDialog::PageControl1Click()
{
    const int index = m_ui->PageControl1->currentIndex();
    // Back is hidden on the first tab and Next on the last; with one tab, both are hidden.
    m_ui->GoBack_button->setVisible(index > 0);
    m_ui->NextButton->setVisible(index < m_ui->PageControl1->count() - 1);
}

void ProgramSetupDialog::BitBtn2Click()
{
    selectPage(m_ui->PageControl1->currentIndex() - 1);
}

void ProgramSetupDialog::BitBtn3Click()
{
    selectPage(m_ui->PageControl1->currentIndex() + 1);
}

void ProgramSetupDialog::SelectBClick()
{
    // Enter in a field presses "&Ok" without leaving the field: check it first, as leaving would.
    CheckFocusedField(m_state, *this, EmptyField::Keep);
    SetupFields f = fields();
    ::Save_Opt(m_state, m_reg, f);
    // Shows what Save_Opt left in the struct; accept then goes through done, which copies the
    // fields into AppState.
    showFields(f);
    accept();
}

void ProgramSetupDialog::cancel_buttonClick()
{
    reject();
}

void ProgramSetupDialog::BitBtn20Click()
{
    // SET_DEFAULT gets no SettingsStore; the defaults are stored only if OK follows.
    SetupFields f = fields();
    ::SET_DEFAULT(m_state, f);
    showFields(f);
}

void ProgramSetupDialog::VIEVLogo()
{
    // The logo window reads the name from the preferences, so the edit's text, possibly typed,
    // goes there first.
    m_state.prefs.LogoFileName = m_ui->LOGOFILEN->text();
    m_door.showModal(m_logo);
    // LogoAccepted holds only when a picture loaded and OK was pressed in the logo window.
    if (m_logo.LogoAccepted())
        m_ui->LOGOFILEN->setText(m_state.prefs.LogoFileName);
    else
        // A file the logo window could not read, or left with "&Cancel", is not taken.
        m_state.prefs.LogoFileName = m_ui->LOGOFILEN->text();
    // The tooltip shows the full name, which the edit may cut off.
    m_ui->LOGOFILEN->setToolTip(m_state.prefs.LogoFileName);
}
