#include "gui/charts/ChartWidget.h"

#include "core/charts/ChartPainter.h"

#include <QPainter>

ChartWidget::ChartWidget(QWidget *parent)
    : QWidget(parent)
    , m_model(std::make_shared<ChartModel>())
{
    // The painter fills every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::setModel(std::shared_ptr<const ChartModel> model)
{
    m_model = model ? std::move(model) : std::make_shared<ChartModel>();
    update();
}

void ChartWidget::setView(const ChartView &view)
{
    m_view = view;
    update();
}

void ChartWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The card's rounded corners show the page behind them.
    painter.fillRect(rect(), palette().window());
    // The page gives the chart whatever shape it has room for: on a wide, low one the depth stays in proportion.
    PaintChart(painter, QRectF(rect()), *m_model, ScaledToBox(m_view, size()));
}
