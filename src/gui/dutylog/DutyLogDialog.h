#pragma once

#include "core/dutylog/DutyLogReader.h"
#include "core/dutylog/PowerToFlow.h"

#include <QDialog>
#include <QPointer>
#include <QThread>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

class ChartWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "From logged data…": reads a log of readings into a duty cycle and shows it next to the current one, with
// the file's format (found, and correctable), the columns, a histogram, the trend and how good the data is.
// The reading runs beside the window, so a large log never freezes it.
class DutyLogDialog : public QDialog
{
    Q_OBJECT

public:
    // current: the duty cycle of the System Data page, 100 % flow first; power: how a power column becomes
    // flow in this project.
    DutyLogDialog(const QString &path, const std::array<int, 10> &current, const PowerToFlow &power = {},
                  QWidget *parent = nullptr);
    ~DutyLogDialog() override;

    // After Apply: the duty cycle and the log's quality.
    const std::optional<DutyLogResult> &result() const { return m_result; }
    QString fileName() const;
    // Whether the user takes the log's annual hours over into hours/day, days/week and weeks/year.
    bool takeHours() const;
    // Hours a day at 7 days a week and 52 weeks a year that give the log's annual hours.
    double hoursPerDay() const;

    // Finishes the reading in progress, for tests.
    void waitForReading();

signals:
    void readingFinished();

private:
    void buildWindow();
    void preview(bool detect);
    void fillColumns();
    void showConversion();
    void startReading();
    void finishReading(const std::optional<DutyLogResult> &result, const LogError &error, int generation);
    void showResult();
    void showMessage(const QString &text);
    std::optional<LogFormat> formatChosen() const;
    std::optional<LogChoice> choiceMade(QString *why) const;

    QString m_path;
    std::array<int, 10> m_current;
    PowerToFlow m_power;
    std::optional<LogPreview> m_preview;
    std::optional<DutyLogResult> m_result;
    std::shared_ptr<std::atomic<bool>> m_stop;
    QPointer<QThread> m_worker;
    int m_generation = 0;
    bool m_filling = false;

    QComboBox *m_separator = nullptr;
    QComboBox *m_decimal = nullptr;
    QComboBox *m_encoding = nullptr;
    QSpinBox *m_skip = nullptr;
    QCheckBox *m_header = nullptr;
    QTableWidget *m_rows = nullptr;
    QComboBox *m_timeColumn = nullptr;
    QComboBox *m_timeFormat = nullptr;
    QComboBox *m_valueColumn = nullptr;
    QComboBox *m_kind = nullptr;
    QLineEdit *m_rated = nullptr;
    QLabel *m_ratedUnit = nullptr;
    QLabel *m_conversion = nullptr;
    QPushButton *m_read = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_message = nullptr;
    QTableWidget *m_duty = nullptr;
    ChartWidget *m_histogram = nullptr;
    ChartWidget *m_trend = nullptr;
    QLabel *m_quality = nullptr;
    QCheckBox *m_hours = nullptr;
    QPushButton *m_apply = nullptr;
};
