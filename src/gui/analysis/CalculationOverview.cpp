/*
 * Fills a fixed-size dialog that breaks one control method's annual cost into its figures at each
 * flow point of an application. The caller sets the application and method code with setOverview,
 * and the power caption and duty texts with setAnalysisTexts. Each show the program asks for runs
 * FormShow, which writes the caption and has FillOverview read the estimate from the shared
 * AppState into labels found by object name. A code with no method for the application hides the
 * method label and skips the power and cost cells, but the duty and hours cells are still filled.
 * Help emits a topic and closes the dialog.
 */
#include "gui/analysis/CalculationOverview.h"

#include "core/AppState.h"
#include "core/engine/ControlMethod.h"
#include "gui/app/UiDoor.h"
#include "gui/look/ProgramLook.h"
#include "ui_CalculationOverview.h"

#include <QShowEvent>
#include <optional>

namespace {

// The method behind an overview code for an application; none for a code the application has no method for.
std::optional<ControlMethod> OverviewMethodFor(Application app, int code)
{
    // Code 1 gives the drive for any application, 3 gives the inlet vane for a fan and the
    // throttling valve otherwise, and 4 and 5 give the two custom curves; for example, code 2 for
    // a non-fan application gives none.
    switch (code) {
    case 1:
        return ControlMethod::VariableSpeedDrive;
    case 2:
        if (app == Application::Fan)
            return ControlMethod::OutletDamper;
        return std::nullopt;
    case 3:
        return app == Application::Fan ? ControlMethod::InletVane : ControlMethod::ThrottlingValve;
    case 4:
        return ControlMethod::CustomCurve1;
    case 5:
        return ControlMethod::CustomCurve2;
    default:
        return std::nullopt;
    }
}

} // namespace

// The overview shows no message of its own, so it keeps no door to the user.
CalculationOverview::CalculationOverview(AppState &state, UiDoor & /*ui*/, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_ui(std::make_unique<::Ui::CalculationOverview>())
{
    // setupUi must come first, because the label insertion, the band painting and the connections
    // below use the widgets it creates.
    m_ui->setupUi(this);
    // Above the table: the control method whose figures it holds.
    m_methodName = new QLabel(this);
    m_methodName->setObjectName(QStringLiteral("MethodName"));
    QFont bold = m_methodName->font();
    bold.setBold(true);
    m_methodName->setFont(bold);
    m_ui->overviewLayout->insertWidget(0, m_methodName);
    // The height adds the inserted label's hint and one layout spacing to the form's fixed base,
    // so the new label does not squeeze the table area.
    setFixedSize(665, 396 + m_methodName->sizeHint().height() + m_ui->overviewLayout->spacing());
    // CustomizeWindowHint drops the default decorations, so the window keeps only a title and a
    // close button, with no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetTextColour(*m_ui->FLOWM, RedText());
    PaintBand(*m_ui->HeaderBand, PageBackground());
    PaintBand(*m_ui->TableBand, Qt::white);
    PaintBand(*m_ui->TotalsBand, PageBackground());
    // Enter closes the window; Esc closes it too (the dialog's own reject).
    m_ui->ESCCANCEL->setDefault(true);
    connect(m_ui->Help, &QPushButton::clicked, this, &CalculationOverview::BitBtn3Click);
    connect(m_ui->ESCCANCEL, &QPushButton::clicked, this, &QDialog::reject);
}

CalculationOverview::~CalculationOverview() = default;

void CalculationOverview::setAnalysisTexts(const QString &powerLabel, const DutyTexts &dutyTexts)
{
    m_powerLabel = powerLabel;
    m_dutyTexts = dutyTexts;
}

void CalculationOverview::showEvent(QShowEvent *event)
{
    // Only a show the program asks for refills the window; a spontaneous show from the window
    // system keeps the figures already written.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void CalculationOverview::FormShow()
{
    m_ui->POWER_LABEL->setText(tr("Shaft ", "IDS_10") + m_powerLabel);
    FillOverview();
}

void CalculationOverview::setOverview(Application app, int methodCode)
{
    m_application = app;
    m_methodCode = methodCode;
}

void CalculationOverview::FillOverview()
{
    const Application app = m_application;
    // Every figure is read from AppState when the window is shown, so it reflects the estimate at
    // that moment, not at the time setOverview was called.
    const EstimateFigures &e = m_state.estimate.of(app);
    const Separators &seps = m_state.project.Seps;
    const QString money = m_state.project.CurrencySymbol + QStringLiteral("  ");
    const std::optional<ControlMethod> method = OverviewMethodFor(app, m_methodCode);

    m_ui->FLOWM->setText(app == Application::Fan ? tr("AIR", "IDS_0") : tr("LIQUID", "IDS_5"));
    m_methodName->setVisible(method.has_value());
    if (method)
        m_methodName->setText(
            tr("Control method: %1")
                .arg(MethodDisplayName(*method, m_state.project.CustomTitle1, m_state.project.CustomTitle2)));
    // Point k fills the labels whose names end in (k+1)*10; for example, k = 2 fills Ap30, HRY30,
    // SHP30, CPH30 and OC30, so the form needs each such label for all FlowPointCount points.
    for (int k = 0; k < FlowPointCount; ++k) {
        const QString row = QString::number((k + 1) * 10);
        // Only the first five characters of each duty text are shown.
        findChild<QLabel *>(QStringLiteral("Ap") + row)->setText(m_dutyTexts[k].left(5));
        findChild<QLabel *>(QStringLiteral("HRY") + row)->setText(FormatGrouped(2, e.HoursAtPoint[k], seps));
        // Without a method, the power and cost cells keep whatever text they held before.
        if (!method)
            continue;
        findChild<QLabel *>(QStringLiteral("SHP") + row)->setText(FormatGrouped(2, e.power(*method)[k], seps));
        findChild<QLabel *>(QStringLiteral("CPH") + row)
            ->setText(money + FormatGrouped(2, e.costRate(*method)[k], seps));
        findChild<QLabel *>(QStringLiteral("OC") + row)->setText(money + FormatGrouped(2, e.cost(*method)[k], seps));
    }
    if (method)
        m_ui->TOTALCOST->setText(money + FormatGrouped(0, e.annualCost(*method), seps));
    m_ui->TOTHOUR->setText(FormatGrouped(2, e.TotalHours, seps));
}

void CalculationOverview::BitBtn3Click()
{
    // The dialog closes through reject after the help request, so the caller sees it as cancelled.
    emit helpRequested(QStringLiteral("STEP4"));
    reject();
}
