#pragma once

#include "core/charts/ChartModel.h"
#include "core/charts/ChartView.h"

#include <QWidget>
#include <memory>

// One chart on a window: draws a model, which several charts may share, with a view of its own.
class ChartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChartWidget(QWidget *parent = nullptr);

    void setModel(std::shared_ptr<const ChartModel> model);
    const ChartModel &model() const { return *m_model; }
    std::shared_ptr<const ChartModel> sharedModel() const { return m_model; }

    const ChartView &view() const { return m_view; }
    void setView(const ChartView &view);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<const ChartModel> m_model;
    ChartView m_view;
};
