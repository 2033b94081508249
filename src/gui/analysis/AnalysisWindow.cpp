#include "gui/analysis/AnalysisWindow.h"

#include "core/AppState.h"
#include "core/params/ParameterNumbers.h"
#include "core/session/ProjectSession.h"
#include "gui/analysis/AnalysisPictures.h"
#include "gui/analysis/CalculationOverview.h"
#include "gui/analysis/SetupDialogLink.h"
#include "gui/analysis/ShrinkingPages.h"
#include "gui/app/Translations.h"
#include "gui/app/UiDoor.h"
#include "gui/charts/AnalysisCharts.h"
#include "gui/look/ProgramLook.h"
#include "gui/params/BoundFieldGuard.h"
#include "gui/params/ParameterFields.h"
#include "gui/params/TypingValidator.h"
#include "ui_AnalysisWindow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The layout that holds a widget, searched from its parent's top layout.
QLayout *FindLayoutOf(QWidget *widget, QLayout *in = nullptr)
{
    if (!in)
        in = widget->parentWidget() ? widget->parentWidget()->layout() : nullptr;
    if (!in)
        return nullptr;
    if (in->indexOf(widget) >= 0)
        return in;
    for (int i = 0; i < in->count(); ++i)
        if (QLayout *child = in->itemAt(i)->layout())
            if (QLayout *found = FindLayoutOf(widget, child))
                return found;
    return nullptr;
}

} // namespace
AnalysisWindow::AnalysisWindow(AppState &state, UiDoor &ui, SetupDialogLink &setup, CalculationOverview &overview,
                               QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_door(ui)
    , m_setup(&setup)
    , m_overview(overview)
    , m_ui(std::make_unique<::Ui::AnalysisWindow>())
{
    build();
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::build()
{
    m_ui->setupUi(this);
    ShowPercentLabelsInLanguage(*this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // The pages shrink with the window: on a small screen a page scrolls up and down, and its Continue and
    // Go Back stay in sight below the scrolled part.
    LetPagesShrink(*m_ui->PageControl1);
    setMinimumSize(480, 360);
    resize(DesignedSize);

    // Look: light blue pages, pale yellow step badges, the fixed colours of notes and hints.
    QTabWidget *pages = m_ui->PageControl1;
    pages->tabBar()->setMinimumHeight(30);
    for (int i = 0; i < pages->count(); ++i) {
        pages->setTabIcon(i, PageIcon(i));
        PaintBand(*pages->widget(i), PageBackground());
    }
    for (QLabel *badge :
         {m_ui->Step1Badge, m_ui->Step2Badge, m_ui->Step3Badge, m_ui->Step4Badge, m_ui->Step5Badge, m_ui->Step6Badge})
        PaintBand(*badge, BadgeBackground());
    for (QLabel *grey : {m_ui->ContinueHint1, m_ui->ContinueHint2, m_ui->ContinueHint3, m_ui->Label124,
                         m_ui->InstructionStep2, m_ui->InstructionStep3, m_ui->Label62, m_ui->CO2LABELMAIN})
        SetTextColour(*grey, GreyText());
    for (QLabel *red : {m_ui->NOTE1, m_ui->FLOWM, m_ui->LabelMustEqual100})
        SetTextColour(*red, RedText());
    SetTextColour(*m_ui->NOTE3, LinkText());
    m_ui->PictureCustomer->setPixmap(CustomerPicture(72));
    joinCarbonHeading();
    layOutResults();
    buildReportPage();
    m_ui->NOTE3->installEventFilter(this);

    m_positionButtons = {m_ui->LINE1, m_ui->LINE2, m_ui->LINE3, m_ui->LINE4, m_ui->LINECUSTOM1, m_ui->LINECUSTOM2};
    m_positionValues = {m_ui->VAL1, m_ui->VAL2, m_ui->VAL3, m_ui->VAL4, m_ui->VALCUSTOM1, m_ui->VALCUSTOM2};
    for (QPushButton *line : m_positionButtons)
        line->setVisible(false);
    m_ui->LabelMustEqual100->setVisible(false);

    // Navigation.
    for (int page = 0; page < 4; ++page)
        connect(continueButton(page), &QPushButton::clicked, this, &AnalysisWindow::CONTINUECLICK);
    for (int page = 1; page < 5; ++page)
        connect(goBackButton(page), &QPushButton::clicked, this, &AnalysisWindow::GOBACKCLICK);
    connect(m_ui->GoBackStep1, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->BitBtn15, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->BitBtn14, &QPushButton::clicked, this, &AnalysisWindow::BitBtn14Click);
    const std::pair<QPushButton *, const char *> helps[] = {{m_ui->HelpStep1, "STEP1"},
                                                            {m_ui->Help, "STEP2"},
                                                            {m_ui->BitBtn7, "STEP4"},
                                                            {m_ui->BitBtn12, "STEP5"},
                                                            {m_ui->BitBtn10, "STEP6"}};
    for (const auto &[button, topic] : helps) {
        const QString name = QString::fromLatin1(topic);
        connect(button, &QPushButton::clicked, this, [this, name] { emit helpRequested(name); });
    }
    connect(&m_overview, &CalculationOverview::helpRequested, this, &AnalysisWindow::helpRequested);
    connect(pages, &QTabWidget::currentChanged, this, &AnalysisWindow::PageControl1Change);
    connect(pages, &QTabWidget::currentChanged, this, &AnalysisWindow::followPage);

    // Customer and system data pages.
    for (QLineEdit *field : customerFieldsInFileOrder()) {
        TypingValidator::install(*field, nullptr);
        connect(field, &QLineEdit::textChanged, this, &AnalysisWindow::TEXTChange);
    }
    connect(m_ui->ResetStep1, &QPushButton::clicked, this, &AnalysisWindow::ResetStep1Click);
    connect(m_ui->ReportLayoutStep1, &QPushButton::clicked, this, &AnalysisWindow::ReportLayoutClick);
    connect(m_ui->Incentive01, &QRadioButton::toggled, this, &AnalysisWindow::Incentive01Click);
    connect(m_ui->Incentive02, &QRadioButton::toggled, this, &AnalysisWindow::Incentive02Click);
    connect(m_ui->BitBtn19, &QPushButton::clicked, this, &AnalysisWindow::BitBtn19Click);
    {
        // Beside Reset, which the layout holds in a row of its own.
        auto *fromLog = new QPushButton(tr("From &logged data…"), m_ui->BitBtn19->parentWidget());
        fromLog->setObjectName(QStringLiteral("DutyFromLog"));
        fromLog->setToolTip(tr("Take the duty cycle from a log of readings (CSV)"));
        fromLog->setMinimumHeight(m_ui->BitBtn19->minimumHeight());
        if (auto *row = qobject_cast<QBoxLayout *>(FindLayoutOf(m_ui->BitBtn19)))
            row->insertWidget(row->indexOf(m_ui->BitBtn19), fromLog);
        QWidget::setTabOrder(m_ui->BitBtn19, fromLog);
        connect(fromLog, &QPushButton::clicked, this, &AnalysisWindow::DutyFromLogClick);
    }
    buildSystemLossesButton();
    connect(m_ui->CBFP_SELECT, &QCheckBox::toggled, this, &AnalysisWindow::CBFP_SELECTClick);
    m_guard = new BoundFieldGuard(m_state, EmptyField::Check, this);
    m_guard->guardWindow(*this);
    connect(m_guard, &BoundFieldGuard::fieldLeft, this, &AnalysisWindow::A110Exit);

    // Results page.
    for (int p = 0; p < static_cast<int>(m_positionButtons.size()); ++p)
        connect(m_positionButtons[p], &QPushButton::clicked, this, [this, p] { positionClicked(p); });
    connect(m_ui->CFPButton, &QPushButton::clicked, this, &AnalysisWindow::CarbonFootPrintSetupClick);

    m_charts = new AnalysisCharts(m_state, m_door, *m_ui->GraphArea, *m_ui->DutyChartArea, *this);
    buildEconomics();
    buildRealisticResults();
    FormCreate();
}

void AnalysisWindow::joinCarbonHeading()
{
    // "Carbon Dioxide" and "Savings:" on one line where the column allows, so that the heading takes two
    // lines like its neighbours, not three.
    QLabel *first = m_ui->Label78;
    QLabel *second = m_ui->Label67;
    // A word split with a hyphen over the two labels joins without a space: a split word loses its hyphen
    // ("Kohlendioxid-" "einsparung:"), a hyphenated compound keeps it ("CO2-" "Einsparung:").
    const QString head = first->text();
    const QString tail = second->text();
    QString joined = head + u' ' + tail;
    if (head.endsWith(u'-'))
        joined = !tail.isEmpty() && tail.front().isLower() ? head.chopped(1) + tail : head + tail;
    // The column's designed width and the gap before it: more would widen the table for one heading.
    constexpr int room = 175;
    if (first->fontMetrics().horizontalAdvance(joined) + 4 > room)
        return;
    first->setText(joined);
    second->hide();
    // The weight unit moves up into the freed line.
    QGridLayout *headings = m_ui->resultHeadings;
    const int index = headings->indexOf(second);
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    headings->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    headings->removeWidget(m_ui->WeightLabel);
    headings->addWidget(m_ui->WeightLabel, row, column);
}

void AnalysisWindow::FormCreate()
{
    m_ui->PageControl1->setCurrentIndex(0);
    FormActivate();
    m_windowReady = true;
    m_state.GraphType = ChartKind::Bar;
    m_charts->FormCreate();
    followPage();
}

void AnalysisWindow::FormShow()
{
    m_charts->SetDutyCaptions(m_ui->HDR04A->text());
    // Report: the export format list's first entry.
    m_exportSelection->setCurrentIndex(0);
    ApplyPowerCaptions();
    ApplyCurrencyCaptions();
    m_charts->HideChartHints();
    ApplyNoteRule();
    m_ui->PageControl1->setCurrentIndex(0);
    activateWindow();
    set_fields(TransferDirection::ToFields);
    m_ui->DRIVEEFF->setText(FormatGrouped(2, m_state.curves.driveEfficiency() * 100, m_state.project.Seps));
    // The incentive kind before the first estimate, so that its payback is right from the start.
    // Setting a radio button runs its handler, which writes A173 back.
    for (QRadioButton *kind : {m_ui->Incentive01, m_ui->Incentive02}) {
        kind->setAutoExclusive(false);
        kind->setChecked(false);
        kind->setAutoExclusive(true);
    }
    if (std::lround(m_state.params.value(Param::OneTimeIncentive)) > 0)
        m_ui->Incentive01->setChecked(true);
    else
        m_ui->Incentive02->setChecked(true);
    m_ui->CBFP_SELECT->setChecked(std::lround(m_state.params.value(Param::CarbonFootprintSelected)) > 0);
    ShowDutyCycleTotal();
    if (CheckDutyCycle()) {
        const Application app = application();
        // The platform puts the product name after every title ("… — Marvolt Kelvadra"): it is not repeated.
        QString caption = app == Application::Fan ? tr(", Active Project: Fan Application", "IDS_236")
                                                  : tr(", Active Project: Pump Application", "IDS_237");
        if (caption.startsWith(QLatin1String(", ")))
            caption.remove(0, 2);
        setWindowTitle(caption);
        ComputeProjectEstimate(m_state, estimateInputs(), app);
        ShowEstimation(app);
    }
    m_charts->FormShow();
}

void AnalysisWindow::FormActivate()
{
    BindParameters(m_state, {this, &m_setup->dialog()});
}

void AnalysisWindow::FormDeactivate()
{
    CheckFocusedField(m_state, *this, EmptyField::Check);
    set_fields(TransferDirection::FromFields);
}

void AnalysisWindow::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        fitIntoScreen();
        FormShow();
    }
    QDialog::showEvent(event);
}

void AnalysisWindow::fitIntoScreen()
{
    const QScreen *where = screen();
    if (!where)
        return;
    // The title bar and frame, guessed before the window manager has framed the window once.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize decoration = frame.isEmpty() ? QSize(16, 40) : frame;
    const QRect available = where->availableGeometry();
    const QSize room = available.size() - decoration;
    const QSize size = DesignedSize.boundedTo(room).expandedTo(minimumSize());
    resize(size.expandedTo(this->size().boundedTo(room)));
    if (!available.contains(frameGeometry()))
        move(available.topLeft() + QPoint(decoration.width() / 2, decoration.height() - decoration.width() / 2));
}

void AnalysisWindow::hideEvent(QHideEvent *event)
{
    // Closing deactivates the window: the fields reach their parameters.
    if (!event->spontaneous())
        FormDeactivate();
    QDialog::hideEvent(event);
}

void AnalysisWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isVisible()) {
        if (isActiveWindow())
            FormActivate();
        else
            FormDeactivate();
    }
    QDialog::changeEvent(event);
}

void AnalysisWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc is the current page's Go Back (on the first page that closes the window).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (QPushButton *back = goBackButton(m_ui->PageControl1->currentIndex()))
            back->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool AnalysisWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->NOTE3 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        ReportLayoutClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

MsgAnswer AnalysisWindow::showMessage(MsgIcon icon, const QString &text)
{
    // A message box over the window deactivates it, whichever door shows it.
    if (isVisible())
        FormDeactivate();
    const MsgAnswer answer = m_door.message(icon, text, MsgButtons::Ok);
    if (isVisible())
        FormActivate();
    return answer;
}

int AnalysisWindow::showOver(QDialog &dialog)
{
    if (isVisible())
        FormDeactivate();
    const int result = m_door.showModal(dialog);
    if (isVisible())
        FormActivate();
    return result;
}

void AnalysisWindow::set_fields(TransferDirection direction)
{
    TransferParameterFields(m_state, *this, direction);
}

Application AnalysisWindow::application() const
{
    return ApplicationOf(m_state.project);
}

QPushButton *AnalysisWindow::continueButton(int page) const
{
    switch (page) {
    case 0:
        return m_ui->ContinueStep1;
    case 1:
        return m_ui->BitBtn2;
    case 2:
        return m_ui->BitBtn8;
    case 3:
        return m_ui->BitBtn13;
    default:
        return nullptr;
    }
}

QPushButton *AnalysisWindow::goBackButton(int page) const
{
    switch (page) {
    case 0:
        return m_ui->GoBackStep1;
    case 1:
        return m_ui->ESCCANCEL;
    case 2:
        return m_ui->BitBtn6;
    case 3:
        return m_ui->BitBtn11;
    case 4:
        return m_ui->BitBtn3;
    default:
        return nullptr;
    }
}

void AnalysisWindow::followPage()
{
    // Enter is the current page's Continue; the Report page has none.
    const int page = m_ui->PageControl1->currentIndex();
    for (int p = 0; p < 4; ++p)
        continueButton(p)->setDefault(p == page);
    // The focus moves with the page, to its first field or to the tabs, never to a button that
    // would take Enter instead of Continue.
    if (page == 0)
        m_ui->PROJECTNAME->setFocus(Qt::OtherFocusReason);
    else if (page == 1)
        m_ui->A101->setFocus(Qt::OtherFocusReason);
    else
        m_ui->PageControl1->tabBar()->setFocus(Qt::OtherFocusReason);
}

bool AnalysisWindow::CheckDutyCycle()
{
    m_checkedDutyTexts = dutyTexts();
    const DutyCheck check = ::CheckDutyCycle(m_checkedDutyTexts, m_state.project.Seps);
    if (!check.passed && m_ui->PageControl1->currentIndex() == 1)
        showMessage(MsgIcon::Error, check.message);
    return check.passed;
}

void AnalysisWindow::Recalculate()
{
    if (CheckDutyCycle()) {
        const Application app = application();
        ComputeProjectEstimate(m_state, estimateInputs(), app);
        ShowEstimation(app);
        refreshEconomics();
        refreshPowerGraph();
        m_charts->BuildSelectedGraph();
    }
    m_charts->RefreshDutyChart();
}

void AnalysisWindow::CONTINUECLICK()
{
    if (!CheckDutyCycle())
        return;
    Recalculate();
    const int page = m_ui->PageControl1->currentIndex();
    if (page < 4)
        m_ui->PageControl1->setCurrentIndex(page + 1);
}

void AnalysisWindow::GOBACKCLICK()
{
    if (!CheckDutyCycle())
        return;
    Recalculate();
    const int page = m_ui->PageControl1->currentIndex();
    if (page > 0)
        m_ui->PageControl1->setCurrentIndex(page - 1);
}

void AnalysisWindow::PageControl1Change(int)
{
    if (!m_windowReady)
        return;
    if (!CheckDutyCycle()) {
        // Back to the duty cycle; that page change shows the message.
        m_ui->PageControl1->setCurrentIndex(1);
        return;
    }
    Recalculate();
}

void AnalysisWindow::BitBtn14Click()
{
    set_fields(TransferDirection::FromFields);
    emit saveProjectRequested();
}
