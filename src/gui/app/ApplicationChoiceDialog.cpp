/*
 * A two-button choice between a fan and a pump project. Each button records its choice and
 * accepts; Cancel rejects. Each showing made by the program resets the choice to NoChoice, so
 * after closing, choice() tells which button, if any, ended that showing.
 */
#include "gui/app/ApplicationChoiceDialog.h"

#include "ui_ApplicationChoiceDialog.h"

#include <QIcon>
#include <QShowEvent>

ApplicationChoiceDialog::ApplicationChoiceDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<::Ui::ApplicationChoiceDialog>())
{
    m_ui->setupUi(this);
    m_ui->SpeedButton1->setIcon(QIcon(QStringLiteral(":/app/icons/fan.svg")));
    m_ui->SpeedButton2->setIcon(QIcon(QStringLiteral(":/app/icons/pump.svg")));
    // Both buttons share one font, 2 points larger than the default and bold.
    QFont f = m_ui->SpeedButton1->font();
    f.setPointSizeF(f.pointSizeF() + 2);
    f.setBold(true);
    m_ui->SpeedButton1->setFont(f);
    m_ui->SpeedButton2->setFont(f);
    connect(m_ui->SpeedButton1, &QToolButton::clicked, this, [this] { choose(FanApplication); });
    connect(m_ui->SpeedButton2, &QToolButton::clicked, this, [this] { choose(PumpApplication); });
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

ApplicationChoiceDialog::~ApplicationChoiceDialog() = default;

void ApplicationChoiceDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        // Reset so that a Cancel or a close leaves NoChoice, not the result of an earlier showing.
        m_choice = NoChoice;
        m_ui->SpeedButton1->setFocus();
    }
}

void ApplicationChoiceDialog::choose(Choice choice)
{
    m_choice = choice;
    accept();
}
