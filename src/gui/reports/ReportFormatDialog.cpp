/*
 * Builds the options dialog for one export format. A bold heading names the format. Picture
 * formats get a resolution box, and JPEG also a quality box; every other format gets an
 * open-when-done check box instead. options() starts from ReportExportOptions' defaults and
 * overrides only the fields whose widget was created, so a null widget pointer means the option
 * was not asked. openWhenDone() is therefore false for every picture format, which has no check
 * box.
 */
#include "gui/reports/ReportFormatDialog.h"

#include "gui/look/ProgramLook.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

ReportFormatDialog::ReportFormatDialog(ReportFormat format, QWidget *parent)
    : QDialog(parent)
    , m_format(format)
{
    setObjectName(QStringLiteral("ReportFormatDialog"));
    // The Report page's own words for the action.
    setWindowTitle(QCoreApplication::translate("AnalysisWindow", "Export Energy Estimation Report", "Label237"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ProgramLook::WindowMargin, ProgramLook::WindowMargin, ProgramLook::WindowMargin,
                               ProgramLook::WindowMargin);
    layout->setSpacing(ProgramLook::Spacing);
    auto *heading = new QLabel(tr("Format: %1").arg(formatTitle(format)), this);
    heading->setObjectName(QStringLiteral("FormatTitle"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setMinimumWidth(340); // room for the longest format name and a little air
    layout->addWidget(heading);

    // The boxes start at the same defaults that options() returns for a field with no widget, so
    // opening and accepting changes nothing.
    const ReportExportOptions defaults;
    if (ReportFormatIsPicture(format)) {
        auto *form = new QFormLayout;
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        m_dpi = new QSpinBox(this);
        m_dpi->setObjectName(QStringLiteral("Resolution"));
        m_dpi->setRange(ReportMinDpi, ReportMaxDpi);
        // Arrow steps move by 25 dpi within ReportMinDpi to ReportMaxDpi; typed values may fall
        // between steps.
        m_dpi->setSingleStep(25);
        m_dpi->setValue(defaults.dpi);
        m_dpi->setSuffix(tr(" dpi"));
        form->addRow(tr("&Resolution:"), m_dpi);
        if (format == ReportFormat::Jpeg) {
            m_quality = new QSpinBox(this);
            m_quality->setObjectName(QStringLiteral("Quality"));
            m_quality->setRange(1, 100);
            m_quality->setValue(defaults.jpegQuality);
            m_quality->setToolTip(tr("Higher values give a sharper picture and a larger file."));
            form->addRow(tr("&Quality (1-100):"), m_quality);
        }
        layout->addLayout(form);
        // TIFF keeps the pages apart; the other picture formats stack both pages into one image.
        auto *note = new QLabel(format == ReportFormat::Tiff ? tr("Each report page becomes a page of the file.")
                                                             : tr("Both report pages, one below the other."),
                                this);
        note->setObjectName(QStringLiteral("PictureNote"));
        note->setWordWrap(true);
        layout->addWidget(note);
    } else {
        m_open = new QCheckBox(tr("&Open the file when the export is done"), this);
        m_open->setObjectName(QStringLiteral("OpenWhenDone"));
        // A report for Word is usually finished there; a web page or a PDF more often goes on as it is.
        m_open->setChecked(format == ReportFormat::Rtf);
        layout->addWidget(m_open);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Continue..."));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // With a fixed size constraint the dialog takes exactly its layout's size hint and cannot be
    // resized, so its size follows whichever widgets the format added.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

ReportExportOptions ReportFormatDialog::options() const
{
    ReportExportOptions options;
    // For a PDF m_dpi is null, so dpi keeps the default value.
    if (m_dpi)
        options.dpi = m_dpi->value();
    if (m_quality)
        options.jpegQuality = m_quality->value();
    return options;
}

bool ReportFormatDialog::openWhenDone() const
{
    // Null for picture formats, so the answer is false there whatever the user did.
    return m_open && m_open->isChecked();
}

QString ReportFormatDialog::formatTitle(ReportFormat format)
{
    // Each enumerator returns its own title; the empty string after the switch covers only a value
    // outside them.
    switch (format) {
    case ReportFormat::Pdf:
        return tr("PDF document (Adobe Acrobat Reader)");
    case ReportFormat::Rtf:
        return tr("RTF document (Word)");
    case ReportFormat::Html:
        return tr("HTML page (web browser)");
    case ReportFormat::Gif:
        return tr("GIF picture");
    case ReportFormat::Bmp:
        return tr("BMP picture");
    case ReportFormat::Jpeg:
        return tr("JPEG picture");
    case ReportFormat::Tiff:
        return tr("TIFF picture");
    }
    return {};
}
