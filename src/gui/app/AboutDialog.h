#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAboutBox;
}
struct AppState;
class UiDoor;

// The about box. Creating it also installs the program-wide report of errors that no code handles.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    TAboutBox(AppState &state, UiDoor &ui, QWidget *parent = nullptr);
    ~TAboutBox() override;

    // An error that no code handled: shown as the program's last message, then the program ends.
    void ApplicationException(const QString &message);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    UiDoor &m_door;
    std::unique_ptr<::Ui::TAboutBox> m_ui;
};
