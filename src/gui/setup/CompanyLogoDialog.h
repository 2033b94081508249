#pragma once

#include <QDialog>
#include <memory>

struct AppState;
class UiDoor;

namespace Ui {
class CompanyLogoDialog;
}

// The company logo window: shows the logo picture file of the report and lets the user choose another.
// Form id TCLG, kept as its object name.
class CompanyLogoDialog : public QDialog
{
    Q_OBJECT

public:
    CompanyLogoDialog(AppState &state, UiDoor &ui, QWidget *parent = nullptr);
    ~CompanyLogoDialog() override;

    // Closed with "&Ok" while a picture was loaded; LogoFileName then names it.
    bool LogoAccepted() const { return m_logoAccepted; }
    // A picture has been loaded from LogoFileName during this showing.
    bool LogoLoaded() const { return m_logoLoaded; }

    // Every way of closing but "&Ok" puts the file name back as it was when the window was shown.
    void done(int result) override;

    // The choices of the open dialog: all pictures, then each type alone (classic "name|patterns" pairs).
    static QString pictureFilter();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // LogoFileName into LG1; an unreadable file is reported and leaves the picture empty.
    void loadLogo();

    AppState &m_state;
    UiDoor &m_door;
    std::unique_ptr<::Ui::CompanyLogoDialog> m_ui;
    QString m_previousLogoFileName;
    bool m_logoLoaded = false;
    bool m_logoAccepted = false;
};
