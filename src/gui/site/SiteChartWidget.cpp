/*
 * Holds one chart model and view and redraws by passing both to PaintChart over the whole widget
 * rectangle.
 */
#include "gui/site/SiteChartWidget.h"

#include "core/charts/ChartPainter.h"

#include <QPainter>

SiteChartWidget::SiteChartWidget(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(320, 200);
}

void SiteChartWidget::setChart(const ChartModel &model, const ChartView &view)
{
    m_model = model;
    m_view = view;
    // Only schedules a repaint; paintEvent draws the new chart.
    update();
}

void SiteChartWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintChart(painter, rect(), m_model, m_view);
}
