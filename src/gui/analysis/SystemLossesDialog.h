#pragma once

#include "core/extensions/ExtensionSettings.h"
#include "core/params/NumberText.h"
#include "core/realistic/RealisticInputs.h"

#include <QDialog>
#include <array>

class ChartWidget;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;

// "System and losses": the realistic savings model of a project, switched on or off, with its system curve,
// the motor's and the drive's part-load losses, and a small chart of the system and machine curves that follows
// the inputs.
class SystemLossesDialog : public QDialog
{
    Q_OBJECT

public:
    SystemLossesDialog(const ExtensionSettings &settings, const Separators &seps, QWidget *parent = nullptr);

    // The inputs as the user left them.
    RealisticInputs inputs() const;
    // The project's settings with what the user changed written in; a value the user did not touch stays as the
    // project had it (stored or not), so that opening and closing the dialog changes nothing.
    ExtensionSettings settings() const;

private:
    void refresh();

    ExtensionSettings m_settings;
    RealisticInputs m_initial;
    Separators m_seps;
    QCheckBox *m_on = nullptr;
    QGroupBox *m_system = nullptr;
    QGroupBox *m_motor = nullptr;
    QGroupBox *m_drive = nullptr;
    QDoubleSpinBox *m_static = nullptr;  // percent
    QDoubleSpinBox *m_shutoff = nullptr; // ratio
    QCheckBox *m_motorPartLoad = nullptr;
    QDoubleSpinBox *m_fixedShare = nullptr; // percent
    QCheckBox *m_drivePartLoad = nullptr;
    std::array<QDoubleSpinBox *, 8> m_losses{};
    ChartWidget *m_chart = nullptr;
    QLabel *m_speeds = nullptr; // the part speeds the chart draws
};
