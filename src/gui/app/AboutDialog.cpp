/*
 * The about box shows the product emblem, title, version and maker site. While it exists, it also
 * serves as the application's exception handler: an exception that escapes an event handler
 * becomes a fatal message through the UI door.
 */
#include "gui/app/AboutDialog.h"

#include "core/AppState.h"
#include "gui/app/KelvadraApplication.h"
#include "gui/app/MakerSite.h"
#include "gui/app/ProductArt.h"
#include "gui/app/UiDoor.h"
#include "gui/look/ProgramLook.h"
#include "ui_AboutDialog.h"

#include <QShowEvent>

AboutDialog::AboutDialog(AppState &, UiDoor &ui, QWidget *parent)
    : QDialog(parent)
    , m_door(ui)
    , m_ui(std::make_unique<::Ui::AboutDialog>())
{
    m_ui->setupUi(this);
    // The emblem is rendered at the window's device pixel ratio, so it stays sharp on high-density
    // screens.
    m_ui->Image1->setPixmap(ProductArt::emblem(96, devicePixelRatioF()));
    m_ui->ProductName->setText(QLatin1String(ProjectState::ProductTitle));
    MakeHeading(*m_ui->ProductName, 6);
    m_ui->URL->setUi(&ui);
    connect(m_ui->BitBtn15, &QPushButton::clicked, this, &QDialog::accept);

    // The handler is installed only when the running application is a KelvadraApplication;
    // otherwise instance() is null and nothing is installed.
    if (KelvadraApplication *app = KelvadraApplication::instance())
        app->setExceptionHandler([this](const QString &message) { ApplicationException(message); });
}

AboutDialog::~AboutDialog()
{
    // The handler points at this window.
    if (KelvadraApplication *app = KelvadraApplication::instance())
        app->setExceptionHandler({});
}

void AboutDialog::ApplicationException(const QString &message)
{
    m_door.fatal(MsgIcon::Error, tr("EXCEPTION ERROR : ") + message + tr(" Program Aborted!"), MsgButtons::Ok);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only showings made by the program refresh the texts and the focus. A spontaneous show event,
    // which comes from the window system, leaves them as they are.
    if (!event->spontaneous())
        FormShow();
}

void AboutDialog::FormShow()
{
    m_ui->Version->setText(tr("Version: ") + QLatin1String(ProjectState::ProgramVersion));
    setWindowTitle(tr("About ") + QLatin1String(ProjectState::ProductTitle));
    m_ui->URL->setText(QLatin1String(MakerWebSite));
    m_ui->URL->setUrl(QLatin1String(MakerWebSite));
    m_ui->BitBtn15->setFocus();
}
