/*
 * Builds and drives the Energy Graphs page and the System Data page's duty chart. Six ChartWidgets
 * share one const ChartModel through a shared pointer: fill and the extra graphs replace that
 * model on all six at once. changeViews copies, edits and sets back each chart's own view, so the
 * page's controls keep the six in step. GraphType in the application state picks the chart that is
 * visible, printed, drawn into the report pictures and used for reportView. The duty chart has its
 * own model, rebuilt from the estimate or copied and edited for its captions and bar colours.
 */
#include "gui/charts/AnalysisCharts.h"

#include "core/AppState.h"
#include "core/charts/ChartPicture.h"
#include "core/files/TempFolder.h"
#include "core/session/ProjectSession.h"
#include "gui/analysis/GraphTypeDialog.h"
#include "gui/app/UiDoor.h"
#include "gui/charts/ChartPrint.h"
#include "gui/charts/ChartWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The data kinds of the list, each entry holding its own as item data: the three of every project, then those
// listed only while their extension is on, in this order.
enum DataKind { CostData, HoursData, TimeData, CashFlowData, PowerData };

// The smallest the Energy Graphs page shrinks its chart to.
constexpr QSize ChartMinimumSize(480, 250);

QPushButton *Button(QWidget &parent, const char *name, const QString &caption, const QString &hint)
{
    auto *button = new QPushButton(caption, &parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setMinimumSize(110, 28);
    button->setAutoDefault(false); // Enter stays with the page's Continue
    return button;
}

// Range and start come from the caller; a page step of 5 moves the bar five positions for each
// click in its trough.
QScrollBar *ScrollBar(QWidget &parent, const char *name, int min, int max, int position, const QString &hint)
{
    auto *bar = new QScrollBar(Qt::Horizontal, &parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(min, max);
    bar->setValue(position);
    bar->setPageStep(5);
    bar->setToolTip(hint);
    // 150 pixels where the page has the room, less on a narrow one.
    bar->setMinimumWidth(80);
    bar->setMaximumWidth(150);
    bar->setFocusPolicy(Qt::StrongFocus); // reachable by Tab and the rotation label's shortcut
    return bar;
}

} // namespace

AnalysisCharts::AnalysisCharts(AppState &state, UiDoor &door, QWidget &graphArea, QWidget &dutyChartArea,
                               QWidget &window)
    : QObject(&window)
    , m_state(state)
    , m_door(door)
    , m_window(window)
{
    buildPage(graphArea);
    buildDutyChart(dutyChartArea);
    // Parented to window, so Qt deletes the dialog with the window; this object keeps only the
    // pointer.
    m_graphSelection = new GraphTypeDialog(state, &window);
}

AnalysisCharts::~AnalysisCharts() = default;

void AnalysisCharts::buildPage(QWidget &area)
{
    auto *column = new QVBoxLayout(&area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // Top bar: 3D, depth, rotation, then graph type, reset and print.
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    m_checkBox1 = new QCheckBox(QCoreApplication::translate("AnalysisWindow", "3&D:", "CheckBox1"), &area);
    m_checkBox1->setObjectName(QStringLiteral("CheckBox1"));
    m_checkBox1->setToolTip(
        QCoreApplication::translate("AnalysisWindow", "Switch between 2D and 3D view", "CheckBox1 hint"));
    // Starts ticked, matching FormCreate, which turns every view to 3D.
    m_checkBox1->setChecked(true);
    m_label6A = new QLabel(QCoreApplication::translate("AnalysisWindow", "3D View (%):", "Label6A"), &area);
    m_label6A->setObjectName(QStringLiteral("Label6A"));
    m_label6A->setMinimumWidth(100);
    // Depth runs from 1 to 100 percent and starts at ChartView's default depth; FormShow sets it
    // again from the Area chart's view.
    m_bar3D = ScrollBar(area, "Bar3D", 1, 100, ChartView().depthPercent,
                        QCoreApplication::translate("AnalysisWindow", "Change 3D Perspective", "Bar3D hint"));
    auto *label60 = new QLabel(QCoreApplication::translate("AnalysisWindow", "R&otation:", "Label60"), &area);
    label60->setObjectName(QStringLiteral("Label60"));
    // Rotation runs from 270 to 360 degrees and starts at 345, the angle that ResetGraphClick and
    // FormShow return to.
    m_scrollBar3 = ScrollBar(area, "ScrollBar3", 270, 360, 345,
                             QCoreApplication::translate("AnalysisWindow", "Rotate Graph", "ScrollBar3 hint"));
    label60->setBuddy(m_scrollBar3);
    top->addWidget(m_checkBox1);
    top->addWidget(m_label6A);
    top->addWidget(m_bar3D, 1);
    top->addSpacing(18);
    top->addWidget(label60);
    top->addWidget(m_scrollBar3, 1);
    top->addStretch(1);
    QPushButton *type =
        Button(area, "BitBtn9", QCoreApplication::translate("AnalysisWindow", "Graph &Type", "BitBtn9"),
               QCoreApplication::translate("AnalysisWindow", "Select graph (Area, Bar, etc..)", "BitBtn9 hint"));
    QPushButton *reset = Button(area, "BitBtn16", QCoreApplication::translate("AnalysisWindow", "&Reset", "BitBtn16"),
                                QCoreApplication::translate("AnalysisWindow", "Reset graph position", "BitBtn16 hint"));
    QPushButton *print =
        Button(area, "BitBtn17", QCoreApplication::translate("AnalysisWindow", "&Print Graph", "BitBtn17"),
               QCoreApplication::translate("AnalysisWindow", "Print Graph", "BitBtn17 hint"));
    top->addWidget(type);
    top->addWidget(reset);
    top->addWidget(print);
    column->addLayout(top);

    // The six charts, one over the other; one is visible at a time.
    auto *stack = new QGridLayout;
    stack->setContentsMargins(0, 0, 0, 0);
    // All six charts start on one empty model, until a builder replaces it with one shared model.
    auto model = std::make_shared<const ChartModel>();
    for (const ChartKind kind : ChartKinds) {
        auto *chart = new ChartWidget(&area);
        chart->setObjectName(QStringLiteral("Chart%1").arg(ChartKindCode(kind)));
        // The chart takes the room the page has; below this its legend and axis titles crowd the plot.
        chart->setMinimumSize(ChartMinimumSize);
        chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        ChartView view;
        view.kind = kind;
        chart->setView(view);
        chart->setModel(model);
        chart->setVisible(false);
        // Every chart sits in the same grid cell, so showing one and hiding the others swaps them
        // in place.
        stack->addWidget(chart, 0, 0);
        // The slot is the kind's code less one, so the codes of ChartKinds must lie in 1 … 6 to
        // fit the six slots of m_charts.
        m_charts[ChartKindCode(kind) - 1] = chart;
    }
    column->addLayout(stack, 1);

    // Bottom bar: the data kind and the pattern box.
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    auto *label71 = new QLabel(QCoreApplication::translate("AnalysisWindow", "Select Energy Graph:", "Label71"), &area);
    label71->setObjectName(QStringLiteral("Label71"));
    m_selection = new QComboBox(&area);
    m_selection->setObjectName(QStringLiteral("SelectionGraphType"));
    // Each entry carries its DataKind as item data, so SelectionGraphTypeChange and listExtraGraph
    // work from the data rather than the index, which shifts as extra entries come and go.
    m_selection->addItem(
        QCoreApplication::translate("AnalysisWindow", "%Flow versus Cost Estimation Graph", "SelectionGraphType"),
        CostData);
    m_selection->addItem(
        QCoreApplication::translate("AnalysisWindow", "%Flow versus Annual Hours Graph", "SelectionGraphType"),
        HoursData);
    m_selection->addItem(
        QCoreApplication::translate("AnalysisWindow", "%Flow versus %Time Graph", "SelectionGraphType"), TimeData);
    m_selection->setToolTip(
        QCoreApplication::translate("AnalysisWindow", "Select Energy Estimation Graph", "SelectionGraphType hint"));
    m_selection->setMinimumWidth(300);
    label71->setBuddy(m_selection);
    m_bw = new QCheckBox(QCoreApplication::translate("AnalysisWindow", "Pattern", "BW"), &area);
    m_bw->setObjectName(QStringLiteral("BW"));
    m_bw->setToolTip(QCoreApplication::translate("AnalysisWindow",
                                                 "Check here to use fill pattern for use with B/W printer", "BW hint"));
    bottom->addWidget(label71);
    bottom->addWidget(m_selection);
    bottom->addStretch(1);
    bottom->addWidget(m_bw);
    column->addLayout(bottom);

    connect(m_checkBox1, &QCheckBox::toggled, this, &AnalysisCharts::CheckBox1Click);
    connect(m_bar3D, &QScrollBar::valueChanged, this, &AnalysisCharts::Bar3DChange);
    connect(m_scrollBar3, &QScrollBar::valueChanged, this, &AnalysisCharts::ScrollBar3Change);
    connect(type, &QPushButton::clicked, this, &AnalysisCharts::BitBtn9Click);
    connect(reset, &QPushButton::clicked, this, &AnalysisCharts::ResetGraphClick);
    connect(print, &QPushButton::clicked, this, &AnalysisCharts::PrintGraphClick);
    // Only the user's choice runs a builder; the show sets the list itself and builds on its own.
    connect(m_selection, &QComboBox::activated, this, &AnalysisCharts::SelectionGraphTypeChange);
    connect(m_bw, &QCheckBox::toggled, this, &AnalysisCharts::BWClick);
}

void AnalysisCharts::buildDutyChart(QWidget &area)
{
    auto *layout = new QVBoxLayout(&area);
    layout->setContentsMargins(0, 0, 0, 0);
    // Taller than the page's spare room would make it: the bars need the height more than the gap below.
    area.setMinimumHeight(340);
    m_dutyChart = new ChartWidget(&area);
    m_dutyChart->setObjectName(QStringLiteral("DutyChart"));
    // Flat bars, unlike the six charts, which FormCreate turns to 3D.
    ChartView flat;
    flat.kind = ChartKind::Bar;
    flat.view3D = false;
    m_dutyChart->setView(flat);
    layout->addWidget(m_dutyChart);
    // Filled at once from the current estimate, with valid bars and an empty heading until
    // SetDutyBarsValid and SetDutyCaptions run.
    RefreshDutyChart();
}

ChartWidget &AnalysisCharts::chart(ChartKind kind) const
{
    // at checks the slot and throws std::out_of_range for a code outside 1 … 6 instead of reading
    // past the array.
    return *m_charts.at(ChartKindCode(kind) - 1);
}

// Each chart keeps its own view, so the change is applied to a copy and set back, and per-chart
// settings such as the kind are kept.
void AnalysisCharts::changeViews(const std::function<void(ChartView &)> &change)
{
    for (ChartWidget *chart : m_charts) {
        ChartView view = chart->view();
        change(view);
        chart->setView(view);
    }
}

void AnalysisCharts::FormCreate()
{
    changeViews([](ChartView &v) { v.view3D = true; });
    m_bar3D->setEnabled(true);
    m_scrollBar3->setEnabled(true);
}

void AnalysisCharts::SetDutyCaptions(const QString &heading)
{
    m_dutyHeading = heading;
    // The shared model is const, so the captions go into a copy that replaces it; m_dutyHeading
    // keeps the heading for later rebuilds in RefreshDutyChart.
    auto model = std::make_shared<ChartModel>(m_dutyChart->model());
    ApplyDutyCaptions(*model, heading);
    m_dutyChart->setModel(model);
}

void AnalysisCharts::HideChartHints()
{
    for (ChartWidget *chart : m_charts)
        chart->setToolTip(QString());
}

void AnalysisCharts::FormShow()
{
    // Setting the index in code does not emit activated, so no builder runs here; BuildCostGraph
    // below matches entry 0.
    m_selection->setCurrentIndex(0);
    ShowGraphType();
    // The Area chart's view stands for all six because changeViews keeps their depths equal. When
    // the value does not change, valueChanged does not fire, so the caption is also set directly.
    m_bar3D->setValue(chart(ChartKind::Area).view().depthPercent);
    showDepthCaption(m_bar3D->value());
    BuildCostGraph();
    // The charts have no zoom to reset; the projections are set back as the page first showed them.
    for (const ChartKind kind : {ChartKind::Area, ChartKind::HorizontalBar, ChartKind::Bar}) {
        ChartView view = chart(kind).view();
        view.orthogonal = true;
        chart(kind).setView(view);
    }
    for (const ChartKind kind : {ChartKind::Line, ChartKind::Point, ChartKind::FastLine}) {
        ChartView view = chart(kind).view();
        view.rotation = 345;
        chart(kind).setView(view);
    }
}

void AnalysisCharts::fill(GraphData data)
{
    // One model is built from the estimate with the project's chart settings, and all six charts
    // take it, hidden or shown.
    const auto model = std::make_shared<const ChartModel>(
        BuildGraph(data, m_state.estimate, ChartSettings::FromProject(m_state.project)));
    for (ChartWidget *chart : m_charts)
        chart->setModel(model);
}

void AnalysisCharts::BuildCostGraph()
{
    fill(GraphData::Cost);
}

void AnalysisCharts::BuildHoursGraph()
{
    fill(GraphData::Hours);
}

void AnalysisCharts::BuildTimeGraph()
{
    fill(GraphData::Time);
}

void AnalysisCharts::BuildSelectedGraph()
{
    // Runs the same handler as a user's pick of the current entry.
    SelectionGraphTypeChange(m_selection->currentIndex());
}

void AnalysisCharts::ShowGraphType()
{
    for (ChartWidget *chart : m_charts)
        chart->setVisible(false);
    chart(m_state.GraphType).setVisible(true);
}

// Colours go into a copy of the current model, so the bars keep their values; m_dutyValid keeps
// the state for RefreshDutyChart's rebuilds.
void AnalysisCharts::SetDutyBarsValid(bool valid)
{
    m_dutyValid = valid;
    auto model = std::make_shared<ChartModel>(m_dutyChart->model());
    for (ChartSeries &s : model->series)
        s.colour = DutyBarColour(valid);
    m_dutyChart->setModel(model);
}

void AnalysisCharts::RefreshDutyChart()
{
    // Rebuilt from the estimate of the project's application with the stored validity and heading,
    // so earlier SetDutyBarsValid and SetDutyCaptions calls outlast a refresh.
    m_dutyChart->setModel(std::make_shared<const ChartModel>(BuildDutyChart(
        m_state.estimate.of(ApplicationOf(m_state.project)), m_dutyValid, m_dutyHeading, m_state.project.Seps)));
}

bool AnalysisCharts::RefreshChartPictures(PicturesFor action)
{
    static const char *const names[] = {"RUVAV_EE1.WMF", "RUVAV_EE2.WMF", "RUVAV_EE3.WMF"};
    const GraphData kinds[] = {GraphData::Cost, GraphData::Hours, GraphData::Time};
    const QDir folder(m_state.project.TempFolder);
    // Each pass refills all six charts with one data kind and writes the GraphType chart as
    // picture i + 1: cost, then hours, then time.
    for (int i = 0; i < 3; ++i) {
        fill(kinds[i]);
        const ChartWidget &shown = chart(m_state.GraphType);
        // Into the run's private folder, through a file of our own: never through a link planted under the name.
        const QByteArray picture =
            ChartPictureBytes(PictureFormat::SvgOutlined, shown.model(), shown.view(), ChartScreenSize);
        // An empty picture or a failed write stops at once, and the charts then keep the data of
        // the failing pass rather than the cost data.
        if (picture.isEmpty() || !WritePrivateFile(folder.filePath(QLatin1String(names[i])), picture, nullptr)) {
            // One text under two translation keys: IDS_340 only for the third picture of a mail
            // action, IDS_256 for every other failure.
            const QString text =
                i == 2 && action == PicturesFor::Mail
                    ? QCoreApplication::translate("AnalysisWindow",
                                                  "An error occurred building the graph estimation report!", "IDS_340")
                    : QCoreApplication::translate("AnalysisWindow",
                                                  "An error occurred building the graph estimation report!", "IDS_256");
            m_door.message(MsgIcon::Error, text, MsgButtons::Ok);
            return false;
        }
    }
    // After the time data of the last pass, the charts return to the cost data.
    BuildCostGraph();
    return true;
}

ChartView AnalysisCharts::reportView() const
{
    ChartView view = chart(m_state.GraphType).view();
    // The kind comes from GraphType itself rather than from the kind stored in the chart's view.
    view.kind = m_state.GraphType;
    return view;
}

void AnalysisCharts::CheckBox1Click()
{
    const bool on = m_checkBox1->isChecked();
    changeViews([on](ChartView &v) { v.view3D = on; });
    // Enabling follows the Area chart's view after the change; every view took the same value, so
    // it matches the box.
    const bool in3D = chart(ChartKind::Area).view().view3D;
    m_bar3D->setEnabled(in3D);
    m_scrollBar3->setEnabled(in3D);
}

void AnalysisCharts::Bar3DChange(int position)
{
    changeViews([position](ChartView &v) { v.depthPercent = position; });
    showDepthCaption(position);
}

void AnalysisCharts::showDepthCaption(int position)
{
    // The percentage goes through its own translation, so the language can space it as it does for
    // bare percent labels.
    m_label6A->setText(QCoreApplication::translate("AnalysisWindow", "3D View ", "IDS_238") + u' ' +
                       QCoreApplication::translate("AnalysisWindow", "%1%", "Label6A position").arg(position));
}

void AnalysisCharts::ScrollBar3Change(int position)
{
    // While 3D is off the bar is disabled, and its value changes leave the views alone.
    if (!m_scrollBar3->isEnabled())
        return;
    // Any move of the bar turns orthogonal projection off; ResetGraphClick and FormShow turn it
    // back on.
    changeViews([position](ChartView &v) {
        v.orthogonal = false;
        v.rotation = position;
    });
}

void AnalysisCharts::ResetGraphClick()
{
    // Back to orthogonal, 345 degrees and 15 percent depth; the scroll bars keep their positions.
    changeViews([](ChartView &v) {
        v.orthogonal = true;
        v.rotation = 345;
        v.depthPercent = 15;
    });
}

void AnalysisCharts::BWClick()
{
    ApplyPattern();
}

void AnalysisCharts::ApplyPattern()
{
    const bool on = m_bw->isChecked();
    changeViews([on](ChartView &v) { v.pattern = on; });
}

void AnalysisCharts::SelectionGraphTypeChange(int index)
{
    // The entry's DataKind, not its index, picks the builder.
    const int kind = m_selection->itemData(index).toInt();
    const std::optional<ChartModel> *extra = kind == CashFlowData ? &m_cashFlow
                                             : kind == PowerData  ? &m_powerComparison
                                                                  : nullptr;
    // An extra model is copied into one new shared model for all six charts; an extra kind with no
    // model falls through to the cost builder.
    if (extra && *extra) {
        const auto model = std::make_shared<const ChartModel>(**extra);
        for (ChartWidget *chart : m_charts)
            chart->setModel(model);
    } else if (kind == HoursData) {
        BuildHoursGraph();
    } else if (kind == TimeData) {
        BuildTimeGraph();
    } else {
        BuildCostGraph();
    }
}

void AnalysisCharts::listExtraGraph(int kind, const QString &name, bool listed)
{
    // at is the entry's index or -1; shown is true only when that entry is the current one.
    const int at = m_selection->findData(kind);
    const bool shown = at >= 0 && m_selection->currentIndex() == at;
    if (listed && at < 0) {
        // In the order of the kinds, whichever of them are listed.
        int before = 0;
        // Entries stay sorted by DataKind. With cost, hours, time and power (4) listed, cash flow
        // (3) counts three smaller kinds and goes in at index 3, before power.
        while (before < m_selection->count() && m_selection->itemData(before).toInt() < kind)
            ++before;
        m_selection->insertItem(before, name, kind);
    } else if (!listed && at >= 0) {
        // Entry 0 becomes current before the removal, so the rebuild below returns to the cost
        // data.
        if (shown)
            m_selection->setCurrentIndex(0);
        m_selection->removeItem(at);
    }
    // This also covers an entry that stays listed but gets a new model, so the charts take the new
    // cash flow or power model at once.
    if (shown)
        BuildSelectedGraph();
}

void AnalysisCharts::SetCashFlowGraph(std::optional<ChartModel> model)
{
    m_cashFlow = std::move(model);
    listExtraGraph(CashFlowData, QCoreApplication::translate("Economics", "Cumulative Cash Flow Graph"),
                   m_cashFlow.has_value());
}

void AnalysisCharts::SetPowerComparisonGraph(std::optional<ChartModel> model)
{
    m_powerComparison = std::move(model);
    listExtraGraph(PowerData,
                   QCoreApplication::translate("RealisticCharts", "Power at each flow: cube law and your system"),
                   m_powerComparison.has_value());
}

void AnalysisCharts::BitBtn9Click()
{
    // Whatever the dialog returns, the chart of GraphType is shown afterwards, so a changed type
    // takes effect at once.
    m_door.showModal(*m_graphSelection);
    ShowGraphType();
}

void AnalysisCharts::PrintGraphClick()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!m_door.printDialog(&m_window, *m_printer))
        return;
    const ChartWidget &shown = chart(m_state.GraphType);
    // Prints the chart of GraphType with its own model and view, at the same screen size as the
    // report pictures.
    PrintChart(*m_printer, shown.model(), shown.view(), ChartScreenSize);
}
