/*
 * Runs a tabbed window of formulas over one sheet of values, m_sheet. A section's button, a
 * pressure unit change, Enter in a field or leaving a field all take a snapshot of the screen and
 * run that section through RunSection. The section's result is then shown, and every field is
 * rewritten from the sheet. Controls come from the generated form and are looked up by names built
 * from the field and section enums, so a missing one stops the program at start. An event filter
 * on each field handles Enter, dropped keys and focus loss, and the destructor removes it.
 */
#include "gui/formulas/FormulaWindow.h"

#include "core/AppState.h"
#include "core/formulas/FormulaMath.h"
#include "gui/app/UiDoor.h"
#include "gui/params/BoundFieldGuard.h"
#include "gui/params/FieldRules.h"
#include "gui/setup/LimitedEdit.h"
#include "ui_FormulaWindow.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {

constexpr QSize StartSize(720, 470);

// Aborts with qFatal when the named child is missing, so callers never check for null.
template<class T> T *Child(QWidget &window, const QString &name)
{
    T *w = window.findChild<T *>(name);
    if (!w)
        qFatal("formula window without control %s", qPrintable(name));
    return w;
}

} // namespace

FormulaWindow::FormulaWindow(AppState &state, UiDoor &ui, const FormulaUnits &units, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_door(ui)
    , m_units(units)
    , m_ui(std::make_unique<::Ui::FormulaWindow>())
    , m_sheet(StartingSheet(units))
{
    m_ui->setupUi(this);
    setObjectName(QLatin1String(units.name));
    setWindowTitle(Translated(units, units.title));
    m_ui->FMBOOK->setTabText(0, Translated(units, units.powerPage));
    // Each field's unit label is named after the field with "Unit" appended.
    for (const FieldUnit &unit : units.fieldUnits)
        Child<QLabel>(*this, QLatin1String(FieldName(unit.field)) + QStringLiteral("Unit"))
            ->setText(Translated(units, unit.text));
    for (const PressureUnit &unit : units.fanPressure)
        m_ui->PRESSURE1->addItem(Translated(units, unit.name));
    for (const PressureUnit &unit : units.pumpPressure)
        m_ui->PRESSURE2->addItem(Translated(units, unit.name));
    // A list is never narrower than its longest entry.
    for (QComboBox *list : {m_ui->PRESSURE1, m_ui->PRESSURE2, m_ui->SELAC}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }

    // Wide enough for the longest value six typed characters can become ("999,999.00").
    const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("888,888.888")) + 12;
    // Fields are looked up by the names of the enum values 0 to FormulaFieldCount - 1, so
    // m_fields[i] is the field for value i; fieldIndex and the event filter rely on this.
    for (int i = 0; i < FormulaFieldCount; ++i) {
        LimitedEdit *field = Child<LimitedEdit>(*this, QLatin1String(FieldName(static_cast<FormulaField>(i))));
        field->setNumberSeparators(&m_state.project.Seps);
        field->setFixedWidth(fieldWidth);
        field->installEventFilter(this);
        m_fields[i] = field;
    }
    for (int s = 0; s < FormulaSectionCount; ++s) {
        const auto section = static_cast<FormulaSection>(s);
        QLabel *result = Child<QLabel>(*this, QLatin1String(ResultName(section)));
        result->setAutoFillBackground(true);
        result->setBackgroundRole(QPalette::Base);
        m_results[s] = result;
        // Each section's button calculates only that section.
        connect(Child<QPushButton>(*this, QLatin1String(CalculateButtonName(section))), &QPushButton::clicked, this,
                [this, section] { Calculate(section); });
    }

    connect(m_ui->PRESSURE1, &QComboBox::currentIndexChanged, this, [this] { Calculate(FormulaSection::Fan); });
    connect(m_ui->PRESSURE2, &QComboBox::currentIndexChanged, this, [this] { Calculate(FormulaSection::Pump); });
    connect(m_ui->SELAC, &QComboBox::currentIndexChanged, this, &FormulaWindow::SELACChange);
    connect(m_ui->FMBOOK, &QTabWidget::currentChanged, this, &FormulaWindow::FMBOOKChange);
    // selectPage ignores pages out of range, so these need no check at the first and last page.
    connect(m_ui->GoBack_button, &QPushButton::clicked, this, [this] { selectPage(m_ui->FMBOOK->currentIndex() - 1); });
    connect(m_ui->NextButton, &QPushButton::clicked, this, [this] { selectPage(m_ui->FMBOOK->currentIndex() + 1); });
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, [this] { emit helpRequested(QStringLiteral("FORMULAS")); });
    connect(m_ui->close_button, &QPushButton::clicked, this, &QDialog::reject);

    // The page buttons keep their places when one of them is hidden.
    for (QWidget *button : {static_cast<QWidget *>(m_ui->GoBack_button), static_cast<QWidget *>(m_ui->NextButton)}) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    selectPage(0);
    // Called directly because selectPage(0) on a tab that is already current raises no
    // currentChanged.
    FMBOOKChange();
    SELACChange();

    // Activating the layout first lets minimumSizeHint take in the texts just set, so the window
    // starts at 720 × 470 or at its content's size if that is larger.
    layout()->activate();
    resize(StartSize.expandedTo(minimumSizeHint()));
}

FormulaWindow::~FormulaWindow()
{
    // The fields outlive this part of the window: leaving one now must not calculate.
    for (LimitedEdit *field : m_fields)
        field->removeEventFilter(this);
}

void FormulaWindow::selectPage(int index)
{
    if (index >= 0 && index < m_ui->FMBOOK->count())
        m_ui->FMBOOK->setCurrentIndex(index);
}

void FormulaWindow::FMBOOKChange()
{
    const int page = m_ui->FMBOOK->currentIndex();
    m_ui->GoBack_button->setVisible(page > 0);
    m_ui->NextButton->setVisible(page < m_ui->FMBOOK->count() - 1);
}

void FormulaWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Not when the window system shows it again after it was minimised.
    if (!event->spontaneous())
        FormShow();
}

// Brings the controls in line with m_sheet. The pressure lists are set with their signals blocked,
// so no section calculates before the fields are written. Then every section runs in ShowOrder,
// and the three-phase fields are enabled again.
void FormulaWindow::FormShow()
{
    {
        const QSignalBlocker fan(m_ui->PRESSURE1);
        const QSignalBlocker pump(m_ui->PRESSURE2);
        m_ui->PRESSURE1->setCurrentIndex(m_sheet.fanPressure);
        m_ui->PRESSURE2->setCurrentIndex(m_sheet.pumpPressure);
    }
    WriteFields();
    for (FormulaSection section : ShowOrder)
        Calculate(section);
    SELACChange();
    // The first field of the page shown takes the keys.
    for (LimitedEdit *field : m_fields) {
        // Only an enabled field on the current tab qualifies; m_fields is in enum order, so the
        // first such field takes the focus.
        if (m_ui->FMBOOK->currentWidget()->isAncestorOf(field) && field->isEnabled()) {
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            break;
        }
    }
}

// Snapshot of what the window shows: every field's text and the three list choices.
FormulaScreen FormulaWindow::screen() const
{
    FormulaScreen shown;
    for (int i = 0; i < FormulaFieldCount; ++i)
        shown.text[i] = m_fields[i]->text();
    shown.fanPressure = m_ui->PRESSURE1->currentIndex();
    shown.pumpPressure = m_ui->PRESSURE2->currentIndex();
    shown.threePhase = m_ui->SELAC->currentIndex();
    return shown;
}

// Runs one section on the snapshot together with m_sheet. WriteFields then shows the sheet as it
// stands after the run, so fields outside the section's result may change too. The slip warning
// comes after the fields are updated.
void FormulaWindow::Calculate(FormulaSection section)
{
    const FormulaMessages messages = TranslatedMessages(m_units);
    const SectionOutcome outcome = RunSection(section, screen(), m_sheet, m_units, messages, m_state.project.Seps);
    m_results[Index(section)]->setText(outcome.result);
    WriteFields();
    if (outcome.slipWarning)
        m_door.message(MsgIcon::Warning, messages.slipWarning, MsgButtons::Ok);
}

void FormulaWindow::WriteFields()
{
    const auto texts = FieldTexts(m_sheet, m_state.project.Seps);
    for (int i = 0; i < FormulaFieldCount; ++i) {
        // A field whose text stays keeps its cursor and selection.
        if (m_fields[i]->text() != texts[i])
            m_fields[i]->setText(texts[i]);
    }
}

// Enables each three-phase field according to the SELAC choice.
void FormulaWindow::SELACChange()
{
    const int choice = m_ui->SELAC->currentIndex();
    for (FormulaField field : SectionFields(FormulaSection::ThreePhase))
        m_fields[Index(field)]->setEnabled(ThreePhaseFieldEnabled(choice, field));
}

// Replaces the field's text when GuardField returns a correction, beeping if the entry was out of
// range. It then calculates the field's section.
void FormulaWindow::FieldExit(FormulaField field)
{
    LimitedEdit &edit = *m_fields[Index(field)];
    if (const std::optional<GuardedText> guarded = GuardField(field, edit.text(), m_state.project.Seps)) {
        if (guarded->outOfRange)
            m_door.beep();
        edit.setText(guarded->text);
    }
    Calculate(SectionOf(field));
}

// Returns -1 for any object that is not one of the fields, including null.
int FormulaWindow::fieldIndex(const QObject *watched) const
{
    for (int i = 0; i < FormulaFieldCount; ++i) {
        if (m_fields[i] == watched)
            return i;
    }
    return -1;
}

bool FormulaWindow::eventFilter(QObject *watched, QEvent *event)
{
    const int index = fieldIndex(watched);
    if (index < 0)
        return QDialog::eventFilter(watched, event);
    const auto field = static_cast<FormulaField>(index);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto &key = *static_cast<QKeyEvent *>(event);
        // Enter calculates the field's section where it stands.
        const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Masking out the keypad modifier lets keypad Enter count as plain.
        if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && plain) {
            FieldExit(field);
            // Selecting all after the calculation lets the next typing replace the value.
            m_fields[index]->selectAll();
            return true;
        }
        // Other keys are swallowed when DropsKey says so, judged with the project's separators.
        return DropsKey(key, m_state.project.Seps);
    }
    case QEvent::FocusOut: {
        // Not when another window takes over (a message, the help) or a menu pops up over the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            FieldExit(field);
        // Focus loss is never consumed, so the field still handles it.
        return false;
    }
    default:
        return false;
    }
}

// Closing the window with the cursor in a field first handles that field as if it were left, while
// the window is still visible.
void FormulaWindow::done(int result)
{
    const int index = fieldIndex(focusWidget());
    if (index >= 0 && isVisible())
        FieldExit(static_cast<FormulaField>(index));
    QDialog::done(result);
}
