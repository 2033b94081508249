#include "gui/reports/EmailReportDialog.h"

#include "core/mail/AttachmentName.h"
#include "core/mail/MailResult.h"
#include "gui/app/Ui.h"
#include "gui/reports/SendReportMail.h"
#include "ui_EmailReportDialog.h"

#include <QDir>
#include <QPushButton>

EmailReportDialog::EmailReportDialog(UiDoor &ui, QWidget *parent)
    : QDialog(parent)
    , m_ui(ui)
    , m_form(std::make_unique<::Ui::EmailReportDialog>())
{
    m_form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    m_sender = [this](const MailMessage &message) {
        QWidget *owner = parentWidget() ? parentWidget() : this;
        return SendReportMail(message, m_ui, owner, m_tempFolder);
    };
    connect(m_form->CreateMail, &QPushButton::clicked, this, &EmailReportDialog::CreateMailClick);
    connect(m_form->GoBack2, &QPushButton::clicked, this, &QDialog::reject);
}

EmailReportDialog::~EmailReportDialog() = default;

int EmailReportDialog::ShowMailDialog(const QString &recipient, const QString &baseName, const QString &tempFolder,
                                      PdfWriter writePdf)
{
    m_form->MAILSTAT->clear();
    m_form->Addr->setText(recipient);
    m_form->CreateMail->setEnabled(true);
    m_form->Addr->setFocus();
    m_baseName = baseName;
    const QString subject = m_form->SUBJECT->text();
    if (subject.isEmpty() || subject == m_proposedSubject) {
        m_proposedSubject = DefaultMailSubject(baseName);
        m_form->SUBJECT->setText(m_proposedSubject);
    }
    m_form->AttachmentName->setText(AttachmentFileName(baseName, baseName));
    m_tempFolder = tempFolder;
    m_writePdf = std::move(writePdf);
    return m_ui.showModal(*this);
}

void EmailReportDialog::setStatus(const QString &text)
{
    m_form->MAILSTAT->setText(text);
    // Seen before the work that follows, which keeps the window busy.
    m_form->MAILSTAT->repaint();
}

void EmailReportDialog::CreateMailClick()
{
    m_form->CreateMail->setEnabled(false);
    setStatus(tr("Preparing Attachment...", "IDS_0"));

    const QString pdfPath = QDir(m_tempFolder).filePath(AttachmentFileName(m_form->AttachmentName->text(), m_baseName));
    QString error;
    if (!m_writePdf || !m_writePdf(pdfPath, &error)) {
        m_ui.message(MsgIcon::Error, tr("An error occurred during export of the report!", "IDS_2"), MsgButtons::Ok);
        m_form->CreateMail->setEnabled(true);
        reject();
        return;
    }

    setStatus(tr("Opening email program...", "IDS_4"));
    const MailMessage message = BuildMailMessage(
        {m_form->SUBJECT->text(), m_form->Memo1->toPlainText(), pdfPath, m_form->Addr->text(), {}, {}, {}});
    const MailResult result = m_sender(message);
    // A hand-off that failed has been reported by the sender and is never shown as done.
    if (MailHandedOver(result))
        setStatus(tr("Ok", "IDS_5"));
    m_form->CreateMail->setEnabled(true);
    if (MailHandedOver(result))
        accept();
    else
        reject();
}
