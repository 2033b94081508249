#pragma once

#include "core/Prompter.h"

#include <QDialog>
#include <memory>

namespace Ui {
class SaveChangesDialog;
}

// The save prompt: a question with Yes, No and Cancel.
// Form id TSaveDialogMsg, kept as its object name.
class SaveChangesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SaveChangesDialog(QWidget *parent = nullptr);
    ~SaveChangesDialog() override;

    // Shows message modally: Yes, No, or Cancel also for closing any other way.
    MsgAnswer ShowSaveDialog(const QString &message);
    // Sets the message only; for showing the prompt through another door.
    void setMessage(const QString &message);
    // The answer of the last showing.
    MsgAnswer answer() const;

private:
    std::unique_ptr<::Ui::SaveChangesDialog> m_ui;
};
