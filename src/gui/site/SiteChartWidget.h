#pragma once

#include "core/charts/ChartModel.h"
#include "core/charts/ChartView.h"

#include <QWidget>

// One chart of the site, drawn by the program's chart painter at the widget's size.
class SiteChartWidget : public QWidget
{
public:
    explicit SiteChartWidget(QWidget *parent = nullptr);
    void setChart(const ChartModel &model, const ChartView &view);
    const ChartModel &model() const { return m_model; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartModel m_model;
    ChartView m_view;
};
