#pragma once

#include "core/reports/ReportExport.h"

#include <QDialog>
#include <QLocale>

class QCheckBox;
class QComboBox;
class QSpinBox;

// The options of one export format, asked before the file is chosen: the paper, the resolution of the
// pictures (and JPEG's quality), or whether to open an RTF, HTML or PDF file once it is written.
class ReportFormatDialog : public QDialog
{
    Q_OBJECT

public:
    // The paper starts at the locale's (A4 in most of the world, Letter in the Americas).
    explicit ReportFormatDialog(ReportFormat format, QWidget *parent = nullptr,
                                const QLocale &locale = QLocale::system());

    ReportFormat format() const { return m_format; }
    ReportExportOptions options() const;
    bool openWhenDone() const;

    // The format's name as the dialog shows it ("RTF document (Word)").
    static QString formatTitle(ReportFormat format);

private:
    ReportFormat m_format;
    QComboBox *m_paper = nullptr;
    QSpinBox *m_dpi = nullptr;
    QSpinBox *m_quality = nullptr;
    QCheckBox *m_open = nullptr;
};
