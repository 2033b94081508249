/*
 * Runs the start dialog. On each show the program asks for, it reads the introduction preference
 * and shows the introduction panel once, clearing that preference, or otherwise the navigation
 * panel. Each of the three navigation buttons records a choice number and accepts, and Continue
 * moves from the introduction to the navigation panel. Every way of closing passes through done,
 * which writes the welcome check box into both the settings store and the application state.
 */
#include "gui/app/WelcomeScreen.h"

#include "core/AppState.h"
#include "core/setup/PreferenceDefaults.h"
#include "core/setup/SettingsStore.h"
#include "gui/app/ProductArt.h"
#include "gui/look/ProgramLook.h"
#include "ui_WelcomeScreen.h"

#include <QIcon>
#include <QShowEvent>

WelcomeScreen::WelcomeScreen(AppState &state, SettingsStore &reg, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_reg(reg)
    , m_ui(std::make_unique<::Ui::WelcomeScreen>())
{
    m_ui->setupUi(this);
    MakeHeading(*m_ui->Heading1);
    MakeHeading(*m_ui->Heading2);
    m_ui->Image1->setPixmap(ProductArt::bannerPicture(QSize(170, 440), devicePixelRatioF()));
    m_ui->Image1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_ui->Image1->setScaledContents(true);
    m_ui->NewQuote_Navigation->setIcon(QIcon(QStringLiteral(":/app/icons/new.svg")));
    m_ui->Open_Quote_Navigation->setIcon(QIcon(QStringLiteral(":/app/icons/open.svg")));
    m_ui->Program_Setup_Navigation->setIcon(QIcon(QStringLiteral(":/app/icons/setup.svg")));
    for (QPushButton *b : {m_ui->NewQuote_Navigation, m_ui->Open_Quote_Navigation, m_ui->Program_Setup_Navigation})
        b->setIconSize(QSize(24, 24));

    connect(m_ui->BitBtn5, &QPushButton::clicked, this, &WelcomeScreen::ContinueClick);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &WelcomeScreen::CloseClick);
    connect(m_ui->NewQuote_Navigation, &QPushButton::clicked, this, [this] { choose(1); });
    connect(m_ui->Open_Quote_Navigation, &QPushButton::clicked, this, [this] { choose(2); });
    connect(m_ui->Program_Setup_Navigation, &QPushButton::clicked, this, [this] { choose(3); });
}

WelcomeScreen::~WelcomeScreen() = default;

void WelcomeScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising, so
    // only a show the program asks for resets the choice and the panels.
    if (!event->spontaneous())
        FormShow();
}

void WelcomeScreen::FormShow()
{
    // Reset at every show, so that closing without a navigation button reports 0 even after an
    // earlier showing chose something.
    m_choice = 0;
    m_state.prefs.ShowIntroduction = ReadBoolPref(m_reg, Pref::ShowIntroduction);
    if (m_state.prefs.ShowIntroduction) {
        m_ui->Panels->setCurrentWidget(m_ui->Panel4);
        // The introduction is shown once.
        WriteBoolPref(m_reg, Pref::ShowIntroduction, false);
        m_ui->BitBtn5->setFocus();
    } else {
        m_ui->Panels->setCurrentWidget(m_ui->Panel5);
        m_ui->NewQuote_Navigation->setFocus();
    }
    // Ticked at every show, so done stores true unless the user unticks it this time.
    m_ui->WelcBox->setChecked(true);
}

void WelcomeScreen::ContinueClick()
{
    m_ui->Panels->setCurrentWidget(m_ui->Panel5);
    m_ui->NewQuote_Navigation->setFocus();
}

void WelcomeScreen::CloseClick()
{
    // Closing a visible dialog ends in reject and so in done, which stores the welcome box; the
    // choice stays 0.
    close();
}

void WelcomeScreen::choose(int welcomeChoice)
{
    m_choice = welcomeChoice;
    // accept also ends in done, so the welcome box is stored on this path too.
    accept();
}

void WelcomeScreen::done(int result)
{
    const bool show = m_ui->WelcBox->isChecked();
    WriteBoolPref(m_reg, Pref::ShowWelcome, show);
    m_state.prefs.ShowWelcome = show;
    QDialog::done(result);
}
