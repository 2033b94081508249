#include "gui/app/TAPPSEL2.h"

#include "ui_TAPPSEL2.h"

#include <QIcon>
#include <QShowEvent>

TAPPSEL2::TAPPSEL2(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<::Ui::TAPPSEL2>())
{
    m_ui->setupUi(this);
    m_ui->SpeedButton1->setIcon(QIcon(QStringLiteral(":/app/icons/fan.svg")));
    m_ui->SpeedButton2->setIcon(QIcon(QStringLiteral(":/app/icons/pump.svg")));
    QFont f = m_ui->SpeedButton1->font();
    f.setPointSizeF(f.pointSizeF() + 2);
    f.setBold(true);
    m_ui->SpeedButton1->setFont(f);
    m_ui->SpeedButton2->setFont(f);
    connect(m_ui->SpeedButton1, &QToolButton::clicked, this, [this] { choose(FanApplication); });
    connect(m_ui->SpeedButton2, &QToolButton::clicked, this, [this] { choose(PumpApplication); });
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

TAPPSEL2::~TAPPSEL2() = default;

void TAPPSEL2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        m_choice = NoChoice;
        m_ui->SpeedButton1->setFocus();
    }
}

void TAPPSEL2::choose(Choice choice)
{
    m_choice = choice;
    accept();
}
