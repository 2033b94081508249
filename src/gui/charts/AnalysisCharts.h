#pragma once

#include "core/charts/ChartBuilders.h"
#include "core/charts/ChartView.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>

struct AppState;
class ChartWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollBar;
class GraphTypeDialog;
class UiDoor;
class QWidget;

// The charts of the analysis window: the Energy Graphs page (six charts over one model, one visible,
// with their 3D, pattern, type and print controls) and the duty chart of the System Data page.
class AnalysisCharts : public QObject
{
    Q_OBJECT

public:
    // Fills graphArea and dutyChartArea; window is the analysis window, parent of its dialogs.
    AnalysisCharts(AppState &state, UiDoor &door, QWidget &graphArea, QWidget &dutyChartArea, QWidget &window);
    ~AnalysisCharts() override;

    // Steps of the window's creation and show.
    void FormCreate();                            // the six charts in 3D, the 3D scroll bars enabled
    void SetDutyCaptions(const QString &heading); // the duty chart's title and axis titles
    void HideChartHints();                        // the charts show no hints
    void FormShow();                              // data kind, chart kind, 3D bar, cost graph, projections

    // The builders: all six charts get one data kind of the active application's last estimate.
    void BuildCostGraph();
    void BuildHoursGraph();
    void BuildTimeGraph();
    // The builder of the data kind chosen in SelectionGraphType.
    void BuildSelectedGraph();
    // Shows the chart of GraphType and hides the other five.
    void ShowGraphType();

    // The duty chart: bars blue while the duty fields total 100, red otherwise; refilled from the estimate.
    void SetDutyBarsValid(bool valid);
    // The cumulative cash flow, offered as a fourth data kind while the project's economics are on; none
    // takes the entry away again.
    void SetCashFlowGraph(std::optional<ChartModel> model);
    // The drive's power by the cube law and on the user's system, offered after the cash flow while the
    // realistic model is on.
    void SetPowerComparisonGraph(std::optional<ChartModel> model);
    void RefreshDutyChart();

    // Before a report: the cost, hours and time charts written as the pictures RUVAV_EE1.WMF … RUVAV_EE3.WMF
    // in the temporary folder (SVG content, names kept), in the style of GraphType; the charts end with the
    // cost data. False after a failure, which has been reported; the action ends then.
    enum class PicturesFor { Report, Mail };
    bool RefreshChartPictures(PicturesFor action = PicturesFor::Report);

    // How the report draws its charts: as the chart of GraphType is seen (kind, 3D settings, pattern).
    ChartView reportView() const;

    ChartWidget &chart(ChartKind kind) const; // Chart1 … Chart6
    ChartWidget &dutyChart() const { return *m_dutyChart; }

    // Page handlers.
    void CheckBox1Click();
    void Bar3DChange(int position);
    void ScrollBar3Change(int position);
    void ResetGraphClick();
    void BWClick();
    void ApplyPattern();
    void SelectionGraphTypeChange(int index);
    void BitBtn9Click();
    void PrintGraphClick();

private:
    void buildPage(QWidget &area);
    void buildDutyChart(QWidget &area);
    void fill(GraphData data);
    void changeViews(const std::function<void(ChartView &)> &change);
    void showDepthCaption(int position);
    // Lists or unlists the entry of an extension's data kind, rebuilding the charts when it was the one shown.
    void listExtraGraph(int kind, const QString &name, bool listed);

    AppState &m_state;
    UiDoor &m_door;
    QWidget &m_window;
    std::array<ChartWidget *, 6> m_charts{};
    ChartWidget *m_dutyChart = nullptr;
    QString m_dutyHeading;
    bool m_dutyValid = true;
    QCheckBox *m_checkBox1 = nullptr;
    QLabel *m_label6A = nullptr;
    QScrollBar *m_bar3D = nullptr;
    QScrollBar *m_scrollBar3 = nullptr;
    QComboBox *m_selection = nullptr;
    QCheckBox *m_bw = nullptr;
    std::optional<ChartModel> m_cashFlow;
    std::optional<ChartModel> m_powerComparison;
    GraphTypeDialog *m_graphSelection = nullptr;
    std::unique_ptr<QPrinter> m_printer; // one for the run: it keeps the user's choices between prints
};
