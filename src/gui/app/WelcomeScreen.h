#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TWelc;
}
struct AppState;
class TReg;

// The welcome screen offered at start: an introduction the first time, then the three ways in.
class TWelc : public QDialog
{
    Q_OBJECT

public:
    TWelc(AppState &state, TReg &reg, QWidget *parent = nullptr);
    ~TWelc() override;

    void ContinueClick();
    void CloseClick();
    // What the user chose at the last showing: 0 nothing, 1 a new project, 2 open a project, 3 the setup.
    int choice() const { return m_choice; }
    // Closing in any way stores whether the welcome screen shows at the next start.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void choose(int welcomeChoice);

    AppState &m_state;
    TReg &m_reg;
    std::unique_ptr<::Ui::TWelc> m_ui;
    int m_choice = 0;
};
