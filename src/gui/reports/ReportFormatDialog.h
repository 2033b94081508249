#pragma once

#include "core/reports/ReportExport.h"

#include <QDialog>

class QCheckBox;
class QSpinBox;

// The options of one export format, asked before the file is chosen: the resolution of the pictures (and
// JPEG's quality), or whether to open an RTF, HTML or PDF file once it is written.
class ReportFormatDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReportFormatDialog(ReportFormat format, QWidget *parent = nullptr);

    ReportFormat format() const { return m_format; }
    ReportExportOptions options() const;
    bool openWhenDone() const;

    // The format's name as the dialog shows it ("RTF document (Word)").
    static QString formatTitle(ReportFormat format);

private:
    ReportFormat m_format;
    QSpinBox *m_dpi = nullptr;
    QSpinBox *m_quality = nullptr;
    QCheckBox *m_open = nullptr;
};
