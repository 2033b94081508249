#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class ApplicationChoiceDialog;
}

// The choice between a fan and a pump project.
// Form id TAPPSEL2, kept as its object name.
class ApplicationChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    enum Choice { NoChoice = 0, FanApplication = 1, PumpApplication = 2 };

    explicit ApplicationChoiceDialog(QWidget *parent = nullptr);
    ~ApplicationChoiceDialog() override;

    // What the last showing chose; the caller starts that application once the window has closed.
    Choice choice() const { return m_choice; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choose(Choice choice);

    std::unique_ptr<::Ui::ApplicationChoiceDialog> m_ui;
    Choice m_choice = NoChoice;
};
