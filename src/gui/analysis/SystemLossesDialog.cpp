/*
 * Builds and runs the dialog that edits a project's realistic-savings model. It covers the on/off
 * switch, the system curve's static share and shut-off ratio, the motor's fixed loss share and the
 * drive's eight part-load loss points, shown beside a chart of the resulting curves. The
 * constructor fills every box from RealisticInputs read out of the given settings and records that
 * state as m_initial. It then wires the three switches and the two system boxes to refresh, which
 * greys out what does not count and redraws the chart and the part-speed line. inputs reads the
 * boxes back at their shown precision. settings writes into a copy of the project's settings only
 * the keys whose values differ from m_initial, so a dialog left untouched returns the settings as
 * they came in.
 */
#include "gui/analysis/SystemLossesDialog.h"

#include "core/charts/RealisticCharts.h"
#include "core/extensions/ExtensionKeys.h"
#include "core/realistic/SystemCurve.h"
#include "gui/charts/ChartWidget.h"
#include "gui/look/ProgramLook.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A spin box named for lookup by object name, with its range, decimals and suffix set. It is
// accelerated, so holding an arrow speeds up the stepping. The parent widget owns it.
QDoubleSpinBox *numberBox(QWidget *parent, const QString &name, double min, double max, int decimals,
                          const QString &suffix)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(min, max);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    box->setAccelerated(true);
    return box;
}

// A key's range, from the table that owns it.
const ExtensionKey &key(const char *name)
{
    // The lookup's result is dereferenced directly, so name must be a key that the extension table
    // holds.
    return *FindExtensionKey(QLatin1String(name));
}

// The value of a box at its own precision: what the user sees is what is stored.
double shown(const QDoubleSpinBox *box, double scale = 1)
{
    // Rounds the value to the box's own decimals, then divides by scale. For example, a percent
    // box with 1 decimal showing 12.3 and scale 100 gives round(12.3 × 10) / (10 × 100) = 123 /
    // 1000 = 0.123. This is how the percent boxes hand back fractions.
    const double step = std::pow(10.0, box->decimals());
    return std::round(box->value() * step) / (step * scale);
}

// A grey, word-wrapped explanatory label placed under an input.
QLabel *hint(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    SetTextColour(*label, GreyText());
    return label;
}

// The data sheet's order of the loss points, placed on a grid of speed rows and torque columns.
struct LossCell
{
    int row;    // speed 0, 50, 90 %
    int column; // torque 25, 50, 100 %
};
// Maps index i of the eight loss values to a grid cell. For example, i = 6 is {2, 1}, which is 90
// % speed and 50 % torque. Of the nine cells, only row 2, column 0 (90 % speed, 25 % torque) has
// no entry; the constructor puts a dash there.
constexpr LossCell LossCells[8] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}};

// Parses the default text of the drive.losses key. It fills at most eight entries. Entries beyond
// the parsed count, or all eight when the text does not parse, stay 0.
std::array<double, 8> defaultLosses()
{
    std::array<double, 8> losses{};
    const std::optional<QList<double>> values = ParseExtensionNumbers(key("drive.losses").defaultText());
    for (int i = 0; values && i < 8 && i < values->size(); ++i)
        losses[i] = (*values)[i];
    return losses;
}

} // namespace

SystemLossesDialog::SystemLossesDialog(const ExtensionSettings &settings, const Separators &seps, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_seps(seps)
{
    setObjectName(QStringLiteral("SystemLossesDialog"));
    setWindowTitle(tr("System and Losses"));
    // The boxes write numbers with the project's decimal sign, as every other figure of the project.
    QLocale numbers = seps.decimal == u',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    // A widget's locale passes to children that set none, so every spin box created below writes
    // and reads numbers with the project's decimal sign.
    setLocale(numbers);
    // Read once here; each box below takes its starting value from it.
    const RealisticInputs in = RealisticInputs::FromSettings(settings);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ProgramLook::WindowMargin, ProgramLook::WindowMargin, ProgramLook::WindowMargin,
                               ProgramLook::WindowMargin);
    column->setSpacing(ProgramLook::Spacing);

    m_on = new QCheckBox(tr("&Realistic savings: system curve and part-load losses"), this);
    m_on->setObjectName(QStringLiteral("RealisticOn"));
    m_on->setChecked(in.on);
    column->addWidget(m_on);
    column->addWidget(hint(tr("Off, the savings follow the cube law with constant efficiencies, as the estimate "
                              "always has. On, the results, the graphs and the report take the drive's power from "
                              "your system's curve and the losses of motor and drive at part load."),
                           this));

    // Left: the inputs; right: the chart.
    auto *sides = new QHBoxLayout;
    sides->setSpacing(ProgramLook::SpacingLarge);
    // A fixed width for the inputs, so that their wrapped hints know their height before the dialog is shown.
    auto *inputPane = new QWidget(this);
    inputPane->setFixedWidth(470);
    auto *inputColumn = new QVBoxLayout(inputPane);
    inputColumn->setContentsMargins(0, 0, 0, 0);
    inputColumn->setSpacing(ProgramLook::Spacing);

    m_system = new QGroupBox(tr("System"), inputPane);
    auto *systemForm = new QFormLayout(m_system);
    systemForm->setSpacing(ProgramLook::SpacingSmall);
    const ExtensionKey &staticKey = key("system.static_fraction");
    // The static share is kept as a fraction but edited in percent. The key's range and the value
    // are scaled by 100 here, and inputs divides by 100 again. For example, a key range of 0 to 1
    // becomes a box range of 0 to 100 %.
    m_static = numberBox(m_system, QStringLiteral("StaticFraction"), 100 * staticKey.min, 100 * staticKey.max, 1,
                         QStringLiteral(" %"));
    m_static->setValue(100 * in.staticFraction);
    const ExtensionKey &shutoffKey = key("system.shutoff_ratio");
    m_shutoff = numberBox(m_system, QStringLiteral("ShutoffRatio"), shutoffKey.min, shutoffKey.max, 2, QString());
    // The ratio has 2 decimals, so the 0.05 step lands on values the box can show exactly.
    m_shutoff->setSingleStep(0.05);
    m_shutoff->setValue(in.shutoffRatio);
    systemForm->addRow(tr("&Static share of the design head:"), m_static);
    systemForm->addRow(hint(tr("The part of the head that stays when the flow falls. Pump: static lift ÷ total "
                               "design head. Fan on a duct pressure control: duct set-point ÷ fan design pressure. "
                               "0 % gives the cube law."),
                            m_system));
    systemForm->addRow(tr("S&hut-off ratio:"), m_shutoff);
    systemForm->addRow(hint(tr("Head at zero flow and full speed ÷ design head, from the machine's curve; 1.25 when "
                               "it is not known."),
                            m_system));
    inputColumn->addWidget(m_system);

    m_motor = new QGroupBox(tr("Motor"), inputPane);
    auto *motorForm = new QFormLayout(m_motor);
    motorForm->setSpacing(ProgramLook::SpacingSmall);
    m_motorPartLoad = new QCheckBox(tr("&Motor efficiency follows the load"), m_motor);
    m_motorPartLoad->setObjectName(QStringLiteral("MotorPartLoad"));
    m_motorPartLoad->setChecked(in.motorPartLoad);
    const ExtensionKey &shareKey = key("motor.fixed_loss_share");
    // Whole percents only: 0 decimals, so inputs rounds this share to steps of 0.01.
    m_fixedShare = numberBox(m_motor, QStringLiteral("FixedLossShare"), 100 * shareKey.min, 100 * shareKey.max, 0,
                             QStringLiteral(" %"));
    m_fixedShare->setValue(100 * in.fixedLossShare);
    motorForm->addRow(m_motorPartLoad);
    motorForm->addRow(tr("&Fixed share of the full-load losses:"), m_fixedShare);
    motorForm->addRow(hint(tr("Iron, friction and windage losses stay at part load; 30 % is typical."), m_motor));
    inputColumn->addWidget(m_motor);

    m_drive = new QGroupBox(tr("Drive"), inputPane);
    auto *driveColumn = new QVBoxLayout(m_drive);
    driveColumn->setSpacing(ProgramLook::SpacingSmall);
    m_drivePartLoad = new QCheckBox(tr("&Drive losses from the 8-point table"), m_drive);
    m_drivePartLoad->setObjectName(QStringLiteral("DrivePartLoad"));
    m_drivePartLoad->setChecked(in.drivePartLoad);
    driveColumn->addWidget(m_drivePartLoad);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(ProgramLook::Spacing);
    grid->setVerticalSpacing(ProgramLook::SpacingSmall);
    grid->addWidget(new QLabel(tr("Speed \\ torque"), m_drive), 0, 0);
    const int torques[] = {25, 50, 100};
    const int speeds[] = {0, 50, 90};
    // Header row: the torque columns start at grid column 1, leaving column 0 for the speed
    // labels.
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(QStringLiteral("%1 %").arg(torques[c]), m_drive), 0, c + 1, Qt::AlignCenter);
    // Header column: the speed rows start at grid row 1, below the torque labels.
    for (int r = 0; r < 3; ++r)
        grid->addWidget(new QLabel(QStringLiteral("%1 %").arg(speeds[r]), m_drive), r + 1, 0);
    const ExtensionKey &lossKey = key("drive.losses");
    // Each loss box goes to its LossCells cell, shifted by one row and one column for the headers.
    // Its tooltip names that cell's speed and torque. For example, i = 3 is {1, 0}, so it sits at
    // grid row 2, column 1 with the tooltip "50 % speed and 25 % torque".
    for (int i = 0; i < 8; ++i) {
        m_losses[i] =
            numberBox(m_drive, QStringLiteral("DriveLoss%1").arg(i), lossKey.min, lossKey.max, 2, QStringLiteral(" %"));
        m_losses[i]->setSingleStep(0.1);
        m_losses[i]->setValue(in.driveLosses[i]);
        m_losses[i]->setToolTip(
            tr("Loss at %1 % speed and %2 % torque").arg(speeds[LossCells[i].row]).arg(torques[LossCells[i].column]));
        grid->addWidget(m_losses[i], LossCells[i].row + 1, LossCells[i].column + 1);
    }
    // The dash fills the one cell with no loss point: grid row 3, column 1, which is 90 % speed
    // and 25 % torque.
    auto *none = new QLabel(QStringLiteral("–"), m_drive);
    none->setAlignment(Qt::AlignCenter);
    grid->addWidget(none, 3, 1);
    driveColumn->addLayout(grid);
    driveColumn->addWidget(hint(tr("Losses in % of the motor's rated output at these points of speed and torque, "
                                   "from the drive's data sheet (IEC 61800-9-2). The defaults are a drive of "
                                   "7.5 to 30 kW at the limit of class IE2."),
                                m_drive));
    auto *defaults = new QPushButton(tr("Class IE2 d&efaults"), m_drive);
    defaults->setObjectName(QStringLiteral("DriveLossDefaults"));
    // Not auto-default, so it does not become the dialog's default button when it takes focus.
    defaults->setAutoDefault(false);
    auto *defaultsRow = new QHBoxLayout;
    defaultsRow->addStretch(1);
    defaultsRow->addWidget(defaults);
    driveColumn->addLayout(defaultsRow);
    inputColumn->addWidget(m_drive);
    inputColumn->addStretch(1);
    sides->addWidget(inputPane, 0, Qt::AlignTop);

    auto *chartColumn = new QVBoxLayout;
    auto *chartTitle = new QLabel(tr("System and machine curves"), this);
    QFont bold = chartTitle->font();
    bold.setBold(true);
    chartTitle->setFont(bold);
    chartColumn->addWidget(chartTitle);
    m_chart = new ChartWidget(this);
    m_chart->setObjectName(QStringLiteral("SystemCurveChart"));
    m_chart->setFixedSize(520, 360);
    // A flat line chart, not a 3D view.
    ChartView flat;
    flat.kind = ChartKind::Line;
    flat.view3D = false;
    m_chart->setView(flat);
    chartColumn->addWidget(m_chart);
    chartColumn->addWidget(hint(tr("Where the system curve meets a machine curve, the machine runs: the drive "
                                   "slows down until its curve passes through the flow that is needed."),
                                this));
    m_speeds = new QLabel(this);
    m_speeds->setObjectName(QStringLiteral("PartSpeeds"));
    m_speeds->setWordWrap(true);
    chartColumn->addWidget(m_speeds);
    chartColumn->addStretch(1);
    sides->addLayout(chartColumn);
    column->addLayout(sides, 1);
    // The size the contents ask for, wrapped hints included.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("SystemLossesButtons"));
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Only the switches and the two system boxes trigger a refresh. The enabled states depend only
    // on the switches, and the chart and the part speeds depend only on the static share and the
    // shut-off ratio. Because of this, the loss and fixed-share boxes need no connection.
    connect(m_on, &QCheckBox::toggled, this, &SystemLossesDialog::refresh);
    connect(m_motorPartLoad, &QCheckBox::toggled, this, &SystemLossesDialog::refresh);
    connect(m_drivePartLoad, &QCheckBox::toggled, this, &SystemLossesDialog::refresh);
    connect(m_static, &QDoubleSpinBox::valueChanged, this, &SystemLossesDialog::refresh);
    connect(m_shutoff, &QDoubleSpinBox::valueChanged, this, &SystemLossesDialog::refresh);
    // Sets only the eight loss boxes. The drive's part-load switch keeps its state.
    connect(defaults, &QPushButton::clicked, this, [this] {
        const std::array<double, 8> losses = defaultLosses();
        for (int i = 0; i < 8; ++i)
            m_losses[i]->setValue(losses[i]);
    });
    // Taken after every box holds its value, so m_initial passes through the same rounding as
    // later calls to inputs. An untouched box therefore compares exactly equal in settings.
    m_initial = inputs();
    refresh();
}

// Reads each number through shown. Percent boxes come back as fractions, and every value is
// rounded to the decimals its box displays.
RealisticInputs SystemLossesDialog::inputs() const
{
    RealisticInputs in;
    in.on = m_on->isChecked();
    in.staticFraction = shown(m_static, 100);
    in.shutoffRatio = shown(m_shutoff);
    in.motorPartLoad = m_motorPartLoad->isChecked();
    in.fixedLossShare = shown(m_fixedShare, 100);
    in.drivePartLoad = m_drivePartLoad->isChecked();
    for (int i = 0; i < 8; ++i)
        in.driveLosses[i] = shown(m_losses[i]);
    return in;
}

ExtensionSettings SystemLossesDialog::settings() const
{
    const RealisticInputs in = inputs();
    // Starts from the settings the dialog was opened with, so keys this dialog does not edit pass
    // through unchanged.
    ExtensionSettings s = m_settings;
    const auto onOff = [](bool on) {
        return on ? QStringLiteral("on") : QStringLiteral("off");
    };
    // The switch maps to the "model" key: on writes "realistic", off writes "classic".
    if (in.on != m_initial.on)
        s.set(QStringLiteral("model"), in.on ? QStringLiteral("realistic") : QStringLiteral("classic"));
    // Exact comparison of doubles works here because both sides come from shown applied to the
    // same box.
    if (in.staticFraction != m_initial.staticFraction)
        s.set(QStringLiteral("system.static_fraction"), ExtensionNumberText(in.staticFraction));
    if (in.shutoffRatio != m_initial.shutoffRatio)
        s.set(QStringLiteral("system.shutoff_ratio"), ExtensionNumberText(in.shutoffRatio));
    if (in.motorPartLoad != m_initial.motorPartLoad)
        s.set(QStringLiteral("motor.part_load"), onOff(in.motorPartLoad));
    if (in.fixedLossShare != m_initial.fixedLossShare)
        s.set(QStringLiteral("motor.fixed_loss_share"), ExtensionNumberText(in.fixedLossShare));
    if (in.drivePartLoad != m_initial.drivePartLoad)
        s.set(QStringLiteral("drive.part_load"), onOff(in.drivePartLoad));
    // The losses are compared as a whole array. A change to any one of them writes all eight,
    // comma-joined, to the single drive.losses key.
    if (in.driveLosses != m_initial.driveLosses) {
        QStringList losses;
        for (const double loss : in.driveLosses)
            losses << ExtensionNumberText(loss);
        s.set(QStringLiteral("drive.losses"), losses.join(u','));
    }
    return s;
}

// Updates the enabled states and redraws the chart and the part-speed text from the current boxes.
// The constructor calls it once, and the connected switches and boxes call it again on each
// change.
void SystemLossesDialog::refresh()
{
    const RealisticInputs in = inputs();
    // The settings count only with the model on; off, they wait greyed for the day it is.
    for (QGroupBox *group : {m_system, m_motor, m_drive})
        group->setEnabled(in.on);
    // The fixed share follows the motor switch, and the loss boxes follow the drive switch. When
    // the model is off, their disabled group greys them anyway.
    m_fixedShare->setEnabled(in.motorPartLoad);
    for (QDoubleSpinBox *loss : m_losses)
        loss->setEnabled(in.drivePartLoad);
    // The curve takes only the static share and the shut-off ratio; the loss inputs do not affect
    // the chart.
    SystemCurve system;
    system.staticFraction = in.staticFraction;
    system.shutoffRatio = in.shutoffRatio;
    m_chart->setModel(std::make_shared<const ChartModel>(BuildSystemCurveChart(system, m_seps)));
    QStringList speeds;
    // speedAt returns the speed for a given flow as a fraction, and the factor 100 turns it into
    // percent. The text below uses the first three entries.
    for (const double q : PartSpeedFlows)
        speeds << FormatGrouped(0, 100 * system.speedAt(q), m_seps);
    m_speeds->setText(tr("Part speed: for 80, 60 and 40 % flow the drive runs at %1, %2 and %3 % speed.")
                          .arg(speeds[0], speeds[1], speeds[2]));
}
