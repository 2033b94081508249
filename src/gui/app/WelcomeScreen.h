#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class WelcomeScreen;
}
struct AppState;
class SettingsStore;

// The welcome screen offered at start: an introduction the first time, then the three ways in.
// Form id TWelc, kept as its object name.
class WelcomeScreen : public QDialog
{
    Q_OBJECT

public:
    WelcomeScreen(AppState &state, SettingsStore &reg, QWidget *parent = nullptr);
    ~WelcomeScreen() override;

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
    SettingsStore &m_reg;
    std::unique_ptr<::Ui::WelcomeScreen> m_ui;
    int m_choice = 0;
};
