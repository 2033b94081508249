#include "core/reports/ReportInputs.h"

#include "core/engine/ResultsRows.h"
#include "core/files/LogoPicture.h"
#include "core/reports/ReportTemplate.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// The logo box at 300 dots per inch, enough for print.
// A source text and its translation key, as QT_TRANSLATE_NOOP3 gives them.
struct KeyedText
{
    const char *text;
    const char *key;
};

QSize LogoFrame()
{
    const QSizeF mm = FindElement(EnergyReportTemplate(), QStringLiteral("COMPANY_LOGO_FIELD"))->box.size();
    return QSize(qRound(mm.width() / 25.4 * 300), qRound(mm.height() / 25.4 * 300));
}

} // namespace

ReportTexts ReportTexts::Translated()
{
    ReportTexts t;
    // Caption keys of the analysis window; their translations follow the window's language.
    static const KeyedText captions[] = {
        QT_TRANSLATE_NOOP3("TFANFORM", "Cost per kWh :", "FLD01A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Motor Power :", "FLD02A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Motor Efficiency :", "FLD03A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Drive Efficiency :", "FLD04A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Company Incentive :", "FLD05A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "VFD Cost :", "FLD06A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Operation/AC Motor Data/VFD Data", "HDR01A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Annual Energy Cost:", "HDR02A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Annual Energy Savings VFD Versus:", "HDR03A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Duty Cycle", "HDR04A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Flow (%)", "HDR05A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Time (Hrs)", "HDR06A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Time (%)", "HDR07A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Payback Time VFD", "HDR08A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "(Includes Incentive)", "HDR09A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Project Name:", "PROJECTNM01A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Total Annual Hours of Operation : ", "LBLAH01A"),
        QT_TRANSLATE_NOOP3("TFANFORM", "Page:", "PAGELBL01A"),
    };
    for (const auto &c : captions)
        t.captions.insert(QString::fromLatin1(c.key), QCoreApplication::translate("TFANFORM", c.text, c.key));
    t.fanApplication = QCoreApplication::translate("TFANFORM", "Fan Application", "IDS_342");
    t.pumpApplication = QCoreApplication::translate("TFANFORM", "Pump Application", "IDS_343");
    t.hours = QCoreApplication::translate("TFANFORM", " Hours", "IDS_360");
    t.telephone = QCoreApplication::translate("TFANFORM", "Tel: ", "IDS_364");
    t.fax = QCoreApplication::translate("TFANFORM", "Fax: ", "IDS_365");
    t.hrs = QCoreApplication::translate("TFANFORM", " Hrs", "IDS_377");
    const ResultsTexts results = ResultsTexts::Translated();
    t.carbonSentenceStart = results.carbonSentenceStart;
    t.fuels = results.fuels;
    t.weights = results.weights;
    t.carbonAt = results.carbonAt;
    t.carbonPerKWh = results.carbonPerKWh;
    // The headings and notes the template fixes: English as laid out, German written for the customer.
    static const KeyedText fixed[] = {
        QT_TRANSLATE_NOOP3("ReportTemplate", "To:", "TO_Field"),
        QT_TRANSLATE_NOOP3("ReportTemplate", "Prepared by:", "PREPARED_BY_FIELD"),
        QT_TRANSLATE_NOOP3("ReportTemplate", "Energy\r\nSavings (kWh)", "Memo2"),
        QT_TRANSLATE_NOOP3("ReportTemplate", "CO2 \r\nSavings", "CFP_WEIGHT1"),
        QT_TRANSLATE_NOOP3("ReportTemplate", "Control Method", "Memo14"),
        QT_TRANSLATE_NOOP3("ReportTemplate", "Cost Savings", "Memo15"),
        QT_TRANSLATE_NOOP3("ReportTemplate", "Page:", "Memo5"),
        QT_TRANSLATE_NOOP3("ReportTemplate",
                           "This Energy Estimation is based on available data, we assume no responsibility for the "
                           "accuracy of the supplied data on this report.",
                           "Memo1 Memo3"),
    };
    for (const auto &f : fixed) {
        const QString text = QCoreApplication::translate("ReportTemplate", f.text, f.key);
        for (const QString &element : QString::fromLatin1(f.key).split(u' '))
            t.fixed.insert(element, text);
    }
    t.rowColon = QCoreApplication::translate("TFANFORM", " :", "Report row colon");
    // The duty cycle's flow labels, "100%" … "10%", spaced as the language spaces a percentage.
    const QString percent = QCoreApplication::translate("TFANFORM", "%1%", "Percent");
    for (int j = 0; j < 10; ++j)
        t.fixed.insert(QStringLiteral("Memo%1").arg(17 + j), percent.arg(100 - 10 * j));
    return t;
}

void TakeResultsLabels(ReportInputs &inputs, const ResultsView &view)
{
    for (int p = 0; p < CostPositions; ++p) {
        const bool shown = p < view.costList.size();
        inputs.costNames[p] = {shown ? view.costList[p].name : QString(), shown};
        inputs.costValues[p] = {shown ? view.costList[p].text : QString(), true};
    }
    for (int r = 0; r < SavingsPositions; ++r) {
        ReportSavingsLabels &row = inputs.savings[r];
        if (r >= view.savingsRows.size()) {
            row = {{}, {}, {QStringLiteral("-"), false}, {}, {}};
            continue;
        }
        const SavingsLine &line = view.savingsRows[r];
        row.name = {line.name, true};
        row.cost = {line.costText, true};
        row.energy = {line.energyText, true};
        row.carbon = {line.carbonText, true};
        row.payback = {line.paybackText, true};
    }
    inputs.weightLabel = view.weightLabel;
}

void ReadReportLogo(ReportInputs &inputs, const QString &logoFileName)
{
    inputs.logo = QImage();
    if (inputs.useCustomLogo && !logoFileName.isEmpty() && QFile::exists(logoFileName))
        inputs.logo = ReadLogoPicture(logoFileName, LogoFrame());
}
