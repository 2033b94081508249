/*
 * A Designer-built Yes/No/Cancel prompt. Its buttons end the modal loop with a MsgAnswer number as
 * the dialog result, and answer maps that result back.
 */
#include "gui/app/SaveChangesDialog.h"

#include "core/Prompter.h"
#include "ui_SaveChangesDialog.h"

#include <QStyle>

SaveChangesDialog::SaveChangesDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<::Ui::SaveChangesDialog>())
{
    m_ui->setupUi(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    // The style's message-box metric sizes the question icon to match standard message boxes.
    m_ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(size, size));
    // Each button ends exec with its answer's number as the result code.
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, [this] { done(int(MsgAnswer::Yes)); });
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, [this] { done(int(MsgAnswer::No)); });
    connect(m_ui->BitBtn3, &QPushButton::clicked, this, [this] { done(int(MsgAnswer::Cancel)); });
}

SaveChangesDialog::~SaveChangesDialog() = default;

void SaveChangesDialog::setMessage(const QString &message)
{
    m_ui->Message1->setText(message);
}

MsgAnswer SaveChangesDialog::answer() const
{
    // The dialog's result code is the answer's number; anything else is a close.
    const int r = result();
    // Escape, the close button and any other result read as Cancel.
    return r == int(MsgAnswer::Yes) || r == int(MsgAnswer::No) ? MsgAnswer(r) : MsgAnswer::Cancel;
}

MsgAnswer SaveChangesDialog::ShowSaveDialog(const QString &message)
{
    setMessage(message);
    // Keyboard focus starts on Yes.
    m_ui->BitBtn1->setFocus();
    exec();
    return answer();
}
