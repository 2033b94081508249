/*
 * The step guide shown before a new estimation. Each of the six step buttons carries a painted,
 * numbered marker; any step button or Next sets the accepted flag and accepts, while Go Back
 * rejects. showEvent clears the flag on each showing made by the program, so GuideAccepted reports
 * only the latest showing.
 */
#include "gui/app/GuideWindow.h"

#include "gui/look/ProgramLook.h"
#include "ui_GuideWindow.h"

#include <QPainter>
#include <QShowEvent>

GuideWindow::GuideWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<::Ui::GuideWindow>())
{
    m_ui->setupUi(this);
    MakeHeading(*m_ui->Heading, 3);
    m_ui->SampleMarker->setStyleSheet(
        QStringLiteral("QLabel { background: #FFE88A; border: 1px solid #D9B84A; border-radius: 4px;"
                       " padding: 3px 10px; font-weight: bold; color: #4A3B00; }"));
    m_ui->Steps->setAutoFillBackground(true);
    QPalette white = m_ui->Steps->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_ui->Steps->setPalette(white);

    const QList<QCommandLinkButton *> steps = {m_ui->Step1, m_ui->Step2, m_ui->Step3,
                                               m_ui->Step4, m_ui->Step5, m_ui->Step6};
    for (int i = 0; i < steps.size(); ++i) {
        // Markers count from 1: the button at index 0 shows "1".
        steps[i]->setIcon(QIcon(stepMarker(i + 1, 28, devicePixelRatioF())));
        connect(steps[i], &QCommandLinkButton::clicked, this, &GuideWindow::acceptGuide);
    }
    connect(m_ui->NextButton, &QPushButton::clicked, this, &GuideWindow::acceptGuide);
    connect(m_ui->GoBack_button, &QPushButton::clicked, this, &QDialog::reject);
}

GuideWindow::~GuideWindow() = default;

QPixmap GuideWindow::stepMarker(int n, int side, qreal devicePixelRatio)
{
    // Sized in device pixels but drawn in logical ones. For example, side 28 at ratio 2 gives a 56
    // × 56 pixmap that painting treats as 28 × 28.
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A transparent fill keeps the corners outside the rounded square see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xD9, 0xB8, 0x4A), 1));
    p.setBrush(ProgramColours::stepMarker());
    // The 0.5 offset and side − 1 keep the 1-pixel border inside the pixmap. The corner radius is
    // 20 % of the side.
    p.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side * 0.2, side * 0.2);
    QFont f;
    // The digit is 60 % of the side: side 28 gives qRound(16.8) = 17 pixels.
    f.setPixelSize(qRound(side * 0.6));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x4A, 0x3B, 0x00));
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QString::number(n));
    return pixmap;
}

void GuideWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        m_accepted = false;
        m_ui->NextButton->setFocus();
    }
}

void GuideWindow::acceptGuide()
{
    m_accepted = true;
    accept();
}
