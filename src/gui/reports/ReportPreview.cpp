/*
 * Shows the report in a print preview. The preview widget draws pages by calling PrintReportPages
 * on the stored report with m_printer, whose page layout PrepareReportPrinter sets and Page Setup
 * changes. Toolbar actions zoom, move between pages, print and open page setup. Export and e-mail
 * appear only when the caller supplies those Actions callbacks. Two labels show the zoom and "Page
 * n of m"; they are refreshed on previewChanged, after each zoom action and on scrolling. Printing
 * uses a fresh printer that takes over m_printer's page layout.
 */
#include "gui/reports/ReportPreview.h"

#include "gui/app/UiDoor.h"
#include "gui/reports/ReportPrinting.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Qt's print-support library carries the icons of its own preview dialog; the desktop theme's come first.
QIcon PreviewIcon(const char *theme, const char *builtIn)
{
    // For example, ("zoom-in", "zoom-in") gives the theme's zoom-in icon, else the built-in file
    // zoom-in-24.png from that resource folder.
    return QIcon::fromTheme(QLatin1String(theme),
                            QIcon(QLatin1String(":/qt-project.org/dialogs/qprintpreviewdialog/images/") +
                                  QLatin1String(builtIn) + QLatin1String("-24.png")));
}

} // namespace

ReportPreview::ReportPreview(UiDoor &door, ReportDocument report, Actions actions, QWidget *parent)
    : QDialog(parent)
    , m_door(door)
    , m_report(std::move(report))
    , m_actions(std::move(actions))
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(tr("Energy Estimation Report", "Preview title"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    PrepareReportPrinter(*m_printer);

    m_preview = new QPrintPreviewWidget(m_printer.get(), this);
    m_preview->setObjectName(QStringLiteral("PreviewPages"));
    // Every repaint of the preview produces the pages again from m_report, which the dialog holds
    // by value for its whole life.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) { PrintReportPages(*printer, m_report); });
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::showPageNumber);
    // A page fitted to the window changes its zoom whenever the window's size does.
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::showZoom);

    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("PreviewToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The tooltip is the text with the shortcut's native form in parentheses, or the text alone
    // when there is no shortcut, as for Page Setup; slot may be a member function or a lambda.
    auto add = [this, bar](const QIcon &icon, const QString &text, const QKeySequence &key, auto slot) {
        QAction *a = bar->addAction(icon, text);
        a->setShortcut(key);
        a->setToolTip(key.isEmpty() ? text
                                    : text + QLatin1String(" (") + key.toString(QKeySequence::NativeText) + u')');
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(PreviewIcon("document-print", "printer"), tr("&Print...", "Preview print"), QKeySequence::Print,
        &ReportPreview::print);
    add(PreviewIcon("document-page-setup", "page-setup"), tr("Page &Setup...", "Preview page setup"), QKeySequence(),
        &ReportPreview::pageSetup);
    bar->addSeparator();
    QAction *zoomIn =
        add(PreviewIcon("zoom-in", "zoom-in"), tr("Zoom In", "Preview zoom in"), QKeySequence::ZoomIn, [this] {
            m_preview->zoomIn();
            showZoom();
        });
    // With text beside icons, a low-priority action shows only its icon, which keeps the bar
    // narrow.
    zoomIn->setPriority(QAction::LowPriority);
    QAction *zoomOut =
        add(PreviewIcon("zoom-out", "zoom-out"), tr("Zoom Out", "Preview zoom out"), QKeySequence::ZoomOut, [this] {
            m_preview->zoomOut();
            showZoom();
        });
    zoomOut->setPriority(QAction::LowPriority);
    QAction *fit = add(PreviewIcon("zoom-fit-best", "zoom-fit-page"), tr("Whole Page", "Preview fit"),
                       QKeySequence(Qt::CTRL | Qt::Key_0), [this] {
                           m_preview->fitInView();
                           showZoom();
                       });
    fit->setPriority(QAction::LowPriority);
    add(QIcon::fromTheme(QStringLiteral("zoom-original")), tr("100 %", "Preview actual size"),
        QKeySequence(Qt::CTRL | Qt::Key_1), [this] {
            // Sets the zoom mode to custom as well as the factor, so the 100 % view stays put when
            // the window is resized.
            m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
            m_preview->setZoomFactor(1.0);
            showZoom();
        });
    m_zoom = new QLabel(bar);
    m_zoom->setObjectName(QStringLiteral("PreviewZoom"));
    m_zoom->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(m_zoom);
    bar->addSeparator();
    // The four page-navigation actions are made low priority too, so they show as icons only.
    for (QAction *a :
         {add(PreviewIcon("go-first", "go-first"), tr("First Page", "Preview first"),
              QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { m_preview->setCurrentPage(1); }),
          add(PreviewIcon("go-previous", "go-previous"), tr("Previous Page", "Preview previous"),
              QKeySequence(Qt::Key_PageUp), [this] { m_preview->setCurrentPage(m_preview->currentPage() - 1); }),
          add(PreviewIcon("go-next", "go-next"), tr("Next Page", "Preview next"), QKeySequence(Qt::Key_PageDown),
              [this] { m_preview->setCurrentPage(m_preview->currentPage() + 1); }),
          add(PreviewIcon("go-last", "go-last"), tr("Last Page", "Preview last"), QKeySequence(Qt::CTRL | Qt::Key_End),
              [this] { m_preview->setCurrentPage(m_preview->pageCount()); })})
        a->setPriority(QAction::LowPriority);
    m_pageNumber = new QLabel(bar);
    m_pageNumber->setObjectName(QStringLiteral("PreviewPageNumber"));
    m_pageNumber->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(m_pageNumber);
    bar->addSeparator();
    if (m_actions.exportReport)
        add(QIcon(QStringLiteral(":/app/icons/report-export.svg")), tr("&Export...", "Preview export"),
            QKeySequence(Qt::CTRL | Qt::Key_E), [this] { m_actions.exportReport(); });
    if (m_actions.mailReport)
        add(QIcon(QStringLiteral(":/app/icons/report-mail.svg")), tr("E-&mail...", "Preview e-mail"),
            QKeySequence(Qt::CTRL | Qt::Key_M), [this] { m_actions.mailReport(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_preview, 1);

    // The page number follows scrolling as well as the buttons.
    if (auto *view = m_preview->findChild<QAbstractScrollArea *>())
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &ReportPreview::showPageNumber);
    // Opens on one page at a time at 100 %.
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_preview->setZoomFactor(1.0);
    showZoom();
    // The width of a page at 100 % and most of its height, within the screen.
    const QRect screen = parent && parent->screen() ? parent->screen()->availableGeometry() : QRect(0, 0, 1280, 900);
    // For example, at 96 dpi the width is 9 * 96 + 80 = 944 px. On the fallback 1280 x 900 screen
    // it stays 944, under the 1152 cap, and the height is 810.
    resize(qMin(logicalDpiX() * 9 + 80, screen.width() * 9 / 10), screen.height() * 9 / 10);
    setMinimumSize(480, 360);
}

ReportPreview::~ReportPreview() = default;

int ReportPreview::currentPage() const
{
    return m_preview->currentPage();
}

void ReportPreview::showPageNumber()
{
    m_pageNumber->setText(
        tr("Page %1 of %2", "Preview page number").arg(m_preview->currentPage()).arg(m_preview->pageCount()));
}

QString ReportPreview::zoomText() const
{
    return m_zoom->text();
}

void ReportPreview::showZoom()
{
    // For example, a zoom factor of 0.754 shows as "Zoom 75 %".
    m_zoom->setText(tr("Zoom %1 %", "Preview zoom").arg(qRound(m_preview->zoomFactor() * 100)));
}

void ReportPreview::print()
{
    // The previewed production, on the printer the user picks; the page setup made here is kept.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_printer->pageLayout());
    // The print dialog's page range starts as every report page.
    printer.setFromTo(1, ReportPageCount);
    // A cancelled print dialog prints nothing.
    if (!m_door.printDialog(this, printer))
        return;
    PrintReportPages(printer, m_report);
}

void ReportPreview::pageSetup()
{
    QPageSetupDialog dialog(m_printer.get(), this);
    // Accepting re-runs paintRequested with the new page layout, which print() then also uses; a
    // cancelled dialog leaves the preview as it was.
    if (m_door.showModal(dialog) == QDialog::Accepted)
        m_preview->updatePreview();
}
