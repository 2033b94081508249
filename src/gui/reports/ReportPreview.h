#pragma once

#include "core/reports/ReportElement.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class UiDoor;

// The report's preview window: both pages at 100 % zoom, with print, zoom, page navigation, page setup,
// and the Report page's export and e-mail actions.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void()> exportReport;
        std::function<void()> mailReport;
    };

    ReportPreview(UiDoor &door, ReportDocument report, Actions actions, QWidget *parent = nullptr);
    ~ReportPreview() override;

    QPrintPreviewWidget &previewWidget() const { return *m_preview; }
    const ReportDocument &report() const { return m_report; }
    int currentPage() const;
    // The zoom as the tool bar shows it ("Zoom 100 %").
    QString zoomText() const;

private:
    void print();
    void pageSetup();
    void showPageNumber();
    void showZoom();

    UiDoor &m_door;
    ReportDocument m_report;
    Actions m_actions;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget *m_preview = nullptr;
    QLabel *m_pageNumber = nullptr;
    QLabel *m_zoom = nullptr;
};
