#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class AboutDialog;
}
struct AppState;
class UiDoor;

// The about box. Creating it also installs the program-wide report of errors that no code handles.
// Form id TAboutBox, kept as its object name.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(AppState &state, UiDoor &ui, QWidget *parent = nullptr);
    ~AboutDialog() override;

    // An error that no code handled: shown as the program's last message, then the program ends.
    void ApplicationException(const QString &message);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    UiDoor &m_door;
    std::unique_ptr<::Ui::AboutDialog> m_ui;
};
