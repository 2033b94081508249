#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TGRSEL;
}
struct AppState;
class QToolButton;

// The graph type window: six pictures of the chart kinds; a click sets GraphType and the window stays
// open, so the user may try several before closing it.
class TGRSEL : public QDialog
{
    Q_OBJECT

public:
    explicit TGRSEL(AppState &state, QWidget *parent = nullptr);
    ~TGRSEL() override;

    // Frames the picture of the current GraphType (none for a value outside 1 … 6).
    void ShowGraphFrame();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void select(int graphType);
    void drawPictures();

    AppState &m_state;
    std::unique_ptr<::Ui::TGRSEL> m_ui;
};
