/*
 * Builds the main window's start area as one vertical column over a backdrop painted by
 * ProductArt. The column holds the product title, a larger muted word-wrapped tagline, a "Get
 * started" heading, three command-link cards and a website link at the bottom left. Each card's
 * clicked signal is forwarded as newProjectClicked, openProjectClicked or programSetupClicked. The
 * owner reaches the link through link() to give it a door and a URL. minimumSizeHint derives the
 * height from the layout at a fixed width, so the wrapped texts are never cut off.
 */
#include "gui/app/MainPicture.h"

#include "core/params/ProjectState.h"
#include "gui/app/ProductArt.h"
#include "gui/app/LinkLabel.h"
#include "gui/look/ProgramLook.h"

#include <QCommandLinkButton>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Makes one start card with an object name, an icon from a resource path and a 36-pixel icon. Its
// width is held between 380 and 460, so the cards stay a readable column however wide the window
// gets.
QCommandLinkButton *actionCard(const QString &name, const QString &icon, QWidget *parent)
{
    auto *card = new QCommandLinkButton(parent);
    card->setObjectName(name);
    card->setIcon(QIcon(icon));
    card->setIconSize(QSize(36, 36));
    card->setMinimumWidth(380);
    card->setMaximumWidth(460);
    return card;
}

} // namespace

MainPicture::MainPicture(QWidget *parent)
    : QWidget(parent)
    , m_new(actionCard(QStringLiteral("StartNewProject"), QStringLiteral(":/app/icons/new.svg"), this))
    , m_open(actionCard(QStringLiteral("StartOpenProject"), QStringLiteral(":/app/icons/open.svg"), this))
    , m_setup(actionCard(QStringLiteral("StartProgramSetup"), QStringLiteral(":/app/icons/setup.svg"), this))
    , m_link(new LinkLabel(this))
{
    setObjectName(QStringLiteral("Image1"));

    auto *title = new QLabel(QLatin1String(ProjectState::ProductTitle), this);
    title->setObjectName(QStringLiteral("ProductTitle"));
    MakeHeading(*title, 18);

    auto *tagline = new QLabel(tr("Estimates the energy, cost, CO2 and payback a variable speed drive saves on a "
                                  "fan or a pump, and writes the report for your customer."),
                               this);
    tagline->setObjectName(QStringLiteral("Tagline"));
    tagline->setWordWrap(true);
    tagline->setMaximumWidth(560);
    QFont taglineFont = tagline->font();
    // The tagline's font is two points larger than the label's default.
    taglineFont.setPointSizeF(taglineFont.pointSizeF() + 2);
    tagline->setFont(taglineFont);
    // The palette is copied and changed, so only the tagline's text colour becomes the muted
    // colour.
    QPalette muted = tagline->palette();
    muted.setColor(QPalette::WindowText, ProgramColours::mutedText());
    tagline->setPalette(muted);

    auto *start = new QLabel(tr("Get started"), this);
    start->setObjectName(QStringLiteral("GetStarted"));
    MakeHeading(*start, 3);

    m_new->setText(tr("New Project"));
    m_new->setDescription(tr("Start a fan or pump energy savings estimation."));
    m_open->setText(tr("Open Project"));
    m_open->setDescription(tr("Continue with a project you saved earlier."));
    m_setup->setText(tr("Program Setup"));
    m_setup->setDescription(tr("Units, currency, efficiency curves, company details and report texts."));

    // The link has text here but no URL and no door. Until the owner sets them, activating it only
    // emits clicked().
    m_link->setObjectName(QStringLiteral("URL"));
    m_link->setText(tr("Click here to visit our website"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(56, 32, 56, 18);
    layout->setSpacing(6);
    layout->addWidget(title);
    layout->addWidget(tagline);
    layout->addSpacing(24);
    layout->addWidget(start);
    layout->addSpacing(4);
    layout->addWidget(m_new);
    layout->addWidget(m_open);
    layout->addWidget(m_setup);
    // The stretch takes all spare height, which keeps the cards at the top and pushes the link to
    // the bottom edge.
    layout->addStretch(1);
    layout->addWidget(m_link, 0, Qt::AlignLeft | Qt::AlignBottom);

    connect(m_new, &QCommandLinkButton::clicked, this, &MainPicture::newProjectClicked);
    connect(m_open, &QCommandLinkButton::clicked, this, &MainPicture::openProjectClicked);
    connect(m_setup, &QCommandLinkButton::clicked, this, &MainPicture::programSetupClicked);
}

QSize MainPicture::minimumSizeHint() const
{
    // Word-wrapped texts need their height at the narrowest width the cards allow.
    const int width = 540;
    // At 540 the content width is 540 − 56 − 56 = 428, which still holds a card at its 380
    // minimum. The layout reports the height the wrapped tagline and cards need at that width,
    // margins included.
    return {width, layout()->totalHeightForWidth(width)};
}

void MainPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the backdrop is painted here; the child widgets paint themselves on top of it.
    ProductArt::paintBackdrop(p, rect());
}
