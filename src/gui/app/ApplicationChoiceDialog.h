#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAPPSEL2;
}

// The choice between a fan and a pump project.
class TAPPSEL2 : public QDialog
{
    Q_OBJECT

public:
    enum Choice { NoChoice = 0, FanApplication = 1, PumpApplication = 2 };

    explicit TAPPSEL2(QWidget *parent = nullptr);
    ~TAPPSEL2() override;

    // What the last showing chose; the caller starts that application once the window has closed.
    Choice choice() const { return m_choice; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choose(Choice choice);

    std::unique_ptr<::Ui::TAPPSEL2> m_ui;
    Choice m_choice = NoChoice;
};
