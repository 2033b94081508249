#include "gui/setup/CompanyLogoDialog.h"

#include "core/AppState.h"
#include "core/files/LogoPicture.h"
#include "gui/app/UiDoor.h"
#include "gui/look/ProgramLook.h"
#include "ui_CompanyLogoDialog.h"

#include <QFileInfo>
#include <QShowEvent>
#include <QStandardPaths>
#include <algorithm>

CompanyLogoDialog::CompanyLogoDialog(AppState &state, UiDoor &ui, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_door(ui)
    , m_ui(std::make_unique<::Ui::CompanyLogoDialog>())
{
    m_ui->setupUi(this);
    // The frame is fixed, so is the window; set before it exists on screen, with the texts of the language
    // in use.
    // Wide enough for the title, which carries the logo's best size.
    const QSize hint = sizeHint();
    setFixedSize(std::max(hint.width(), ProgramLook::WidthForTitle(tr("Company Logo, Size 250 x 100 pixels"))),
                 hint.height());
    connect(m_ui->SpeedButton1, &QPushButton::clicked, this, &CompanyLogoDialog::SpeedButton1Click);
    connect(m_ui->SpeedButton2, &QPushButton::clicked, this, &CompanyLogoDialog::SpeedButton2Click);
    connect(m_ui->SpeedButton3, &QPushButton::clicked, this, &CompanyLogoDialog::SpeedButton3Click);
}

CompanyLogoDialog::~CompanyLogoDialog() = default;

QString CompanyLogoDialog::pictureFilter()
{
    const QString all = QStringLiteral("*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf");
    const QList<QPair<QString, QString>> types = {
        {tr("All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)"), all},
        {tr("Portable Network Graphics (*.png)"), QStringLiteral("*.png")},
        {tr("GIF Image (*.gif)"), QStringLiteral("*.gif")},
        {tr("JPEG Image File (*.jpg)"), QStringLiteral("*.jpg")},
        {tr("JPEG Image File (*.jpeg)"), QStringLiteral("*.jpeg")},
        {tr("Bitmaps (*.bmp)"), QStringLiteral("*.bmp")},
        {tr("Icons (*.ico)"), QStringLiteral("*.ico")},
        {tr("Enhanced Metafiles (*.emf)"), QStringLiteral("*.emf")},
        {tr("Metafiles (*.wmf)"), QStringLiteral("*.wmf")},
        // Vector logos: SVG is read here where the two metafile types are not.
        {tr("Scalable Vector Graphics (*.svg)"), QStringLiteral("*.svg")},
    };
    QStringList parts;
    for (const auto &[name, patterns] : types)
        parts << name << patterns;
    return parts.join(u'|');
}

void CompanyLogoDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void CompanyLogoDialog::FormShow()
{
    m_logoLoaded = false;
    setWindowTitle(tr("Company Logo, Size 250 x 100 pixels"));
    // A missing file shows an empty picture, not the one of an earlier showing.
    m_ui->LG1->clear();
    if (QFileInfo::exists(m_state.prefs.LogoFileName))
        loadLogo();
    m_previousLogoFileName = m_state.prefs.LogoFileName;
    m_logoAccepted = false;
}

void CompanyLogoDialog::loadLogo()
{
    // LG1's one-pixel frame surrounds a picture area of 250 x 100.
    const QImage picture = ReadLogoPicture(m_state.prefs.LogoFileName, m_ui->LG1->contentsRect().size());
    if (picture.isNull()) {
        m_ui->LG1->clear();
        m_logoLoaded = false;
        m_door.message(MsgIcon::Warning, tr("Invalid graphic format, company logo not loaded!"), MsgButtons::Ok);
        return;
    }
    m_ui->LG1->setPixmap(QPixmap::fromImage(picture));
    m_logoLoaded = true;
}

void CompanyLogoDialog::SpeedButton3Click()
{
    const QString current = m_state.prefs.LogoFileName;
    // The current logo's folder, else the user's pictures: never the folder the program was started in.
    QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString chosen = m_door.openFileName(this, tr("Select graphics file"), pictureFilter(), folder);
    if (chosen.isEmpty())
        return;
    m_state.prefs.LogoFileName = chosen;
    loadLogo();
}

void CompanyLogoDialog::SpeedButton1Click()
{
    if (m_logoLoaded)
        m_logoAccepted = true;
    accept();
}

void CompanyLogoDialog::SpeedButton2Click()
{
    reject();
}

void CompanyLogoDialog::done(int result)
{
    if (result != Accepted)
        m_state.prefs.LogoFileName = m_previousLogoFileName;
    QDialog::done(result);
}
