/*
 * Shows six buttons whose icons draw one made-up data set in each chart kind, and frames the
 * button of the kind stored in AppState. A click writes that kind straight into the shared state
 * and moves the frame at once. Each show also refreshes the frame, so a kind changed elsewhere is
 * marked. The form is laid out for a window 360 wide, and the constructor shifts everything when
 * the title needs more room.
 */
#include "gui/analysis/GraphTypeDialog.h"

#include "core/AppState.h"
#include "core/charts/ChartPainter.h"
#include "gui/look/ProgramLook.h"
#include "ui_GraphTypeDialog.h"

#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>

namespace {

// Three made-up series, enough to show what each chart kind looks like.
ChartModel SampleChart()
{
    // Each series starts at (0, 0) and then has points at x = 20, 40, …, 100; for example, slot
    // 2's third point is (60, 21).
    ChartModel m;
    m.decorated = false;
    const double values[3][5] = {{1, 3, 7, 14, 24}, {16, 19, 21, 23, 25}, {9, 12, 15, 19, 24}};
    for (int slot = 1; slot <= 3; ++slot) {
        ChartSeries s;
        s.slot = slot;
        s.colour = SlotColour(slot);
        s.points.append(QPointF(0, 0));
        for (int i = 0; i < 5; ++i)
            s.points.append(QPointF(20.0 * (i + 1), values[slot - 1][i]));
        m.series.append(s);
    }
    return m;
}

} // namespace

GraphTypeDialog::GraphTypeDialog(AppState &state, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_ui(std::make_unique<::Ui::GraphTypeDialog>())
{
    m_ui->setupUi(this);
    // The pictures keep their places, centred in a window wide enough for its whole title.
    const int width = std::max(360, ProgramLook::WidthForTitle(windowTitle()));
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->move(child->x() + (width - 360) / 2, child->y());
    // The button bar spans the window, its button at the right.
    m_ui->BottomBar->setGeometry(0, m_ui->BottomBar->y(), width, m_ui->BottomBar->height());
    // The close button moves by the whole difference, 60 in that example, so it stays at the right
    // edge.
    m_ui->close_button->move(m_ui->close_button->x() + width - 360, m_ui->close_button->y());
    setFixedSize(width, 283);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    PaintBand(*m_ui->BottomBar, ProgramColours::lightBlue());
    for (QFrame *frame : {m_ui->Shape1, m_ui->Shape2, m_ui->Shape3, m_ui->Shape4, m_ui->Shape5, m_ui->Shape6})
        frame->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #2B63B0; border-radius: 4px; }"));
    // The buttons are not in image-number order. This list must match drawPictures and the frames
    // by ChartKindCode, or a click would select a kind other than the one drawn.
    const std::pair<QToolButton *, ChartKind> pictures[] = {
        {m_ui->Image1, ChartKind::Area},  {m_ui->Image2, ChartKind::Line}, {m_ui->Image5, ChartKind::HorizontalBar},
        {m_ui->Image4, ChartKind::Point}, {m_ui->Image3, ChartKind::Bar},  {m_ui->Image7, ChartKind::FastLine}};
    for (const auto &[picture, graphType] : pictures) {
        picture->setAccessibleName(picture->toolTip());
        connect(picture, &QToolButton::clicked, this, [this, graphType] { select(graphType); });
    }
    connect(m_ui->close_button, &QPushButton::clicked, this, &QDialog::accept);
    drawPictures();
}

GraphTypeDialog::~GraphTypeDialog() = default;

void GraphTypeDialog::drawPictures()
{
    const ChartModel sample = SampleChart();
    QToolButton *pictures[] = {m_ui->Image1, m_ui->Image2, m_ui->Image5, m_ui->Image4, m_ui->Image3, m_ui->Image7};
    const double ratio = std::max(2.0, devicePixelRatioF()); // sharp on high-density screens too
    for (const ChartKind kind : ChartKinds) {
        // ChartKindCode starts at 1, so each kind in ChartKinds needs a code from 1 to 6 to index
        // this six-button array.
        QToolButton *picture = pictures[ChartKindCode(kind) - 1];
        const QSize size = picture->iconSize();
        QPixmap pixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        // A transparent fill lets the button face show around the chart.
        pixmap.fill(Qt::transparent);
        ChartView view;
        view.kind = kind;
        view.depthPercent = 30;
        QPainter painter(&pixmap);
        PaintChart(painter, QRectF(QPointF(0, 0), size), sample, view);
        // The painter must end before the pixmap becomes an icon.
        painter.end();
        picture->setIcon(QIcon(pixmap));
    }
}

void GraphTypeDialog::showEvent(QShowEvent *event)
{
    ShowGraphFrame();
    QDialog::showEvent(event);
}

void GraphTypeDialog::select(ChartKind graphType)
{
    // The dialog has no cancel, so each click takes effect at once and closing keeps the last
    // choice.
    m_state.GraphType = graphType;
    ShowGraphFrame();
}

void GraphTypeDialog::ShowGraphFrame()
{
    QFrame *frames[] = {m_ui->Shape1, m_ui->Shape2, m_ui->Shape3, m_ui->Shape4, m_ui->Shape5, m_ui->Shape6};
    // Every frame is hidden first, so exactly one is visible afterwards.
    for (QFrame *frame : frames)
        frame->setVisible(false);
    frames[ChartKindCode(m_state.GraphType) - 1]->setVisible(true);
}
