#pragma once

#include "core/charts/ChartView.h"

#include <QDialog>
#include <memory>

namespace Ui {
class GraphTypeDialog;
}
struct AppState;
class QToolButton;

// The graph type window: six pictures of the chart kinds; a click sets GraphType and the window stays
// open, so the user may try several before closing it.
// Form id TGRSEL, kept as its object name.
class GraphTypeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GraphTypeDialog(AppState &state, QWidget *parent = nullptr);
    ~GraphTypeDialog() override;

    // Frames the picture of the current GraphType.
    void ShowGraphFrame();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void select(ChartKind graphType);
    void drawPictures();

    AppState &m_state;
    std::unique_ptr<::Ui::GraphTypeDialog> m_ui;
};
