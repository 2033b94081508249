/*
 * Gathers what the report needs besides the project's numbers: its fixed texts in the current
 * language, the labels copied from the results page, and the logo and chart pictures read from
 * disk. Translated fills a ReportTexts from three sources: the analysis window's captions keyed by
 * their translation key, the texts shared with the results view, and the template's own headings
 * keyed by element name. TakeResultsLabels and ReadReportPictures each overwrite separate fields
 * of a ReportInputs in place, so either may run first.
 */
#include "core/reports/ReportInputs.h"

#include "core/engine/ResultsRows.h"
#include "core/files/LogoPicture.h"
#include "core/reports/ReportTemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// The logo box at 300 dots per inch, enough for print.
// A source text and its translation key, as QT_TRANSLATE_NOOP3 gives them.
struct KeyedText
{
    // Both fields point at string literals in the static tables below, so they live for the whole
    // run.
    const char *text;
    const char *key;
};

QSize LogoFrame()
{
    // Relies on the energy report template holding an element of this name. Its box in millimetres
    // becomes pixels at 300 per inch, so a 50.8 mm side becomes 600 pixels.
    const QSizeF mm = FindElement(EnergyReportTemplate(), QStringLiteral("COMPANY_LOGO_FIELD"))->box.size();
    return QSize(qRound(mm.width() / 25.4 * 300), qRound(mm.height() / 25.4 * 300));
}

} // namespace

ReportTexts ReportTexts::Translated()
{
    ReportTexts t;
    // Caption keys of the analysis window; their translations follow the window's language.
    static const KeyedText captions[] = {
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Cost per kWh :", "FLD01A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Motor Power :", "FLD02A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Motor Efficiency :", "FLD03A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Drive Efficiency :", "FLD04A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Company Incentive :", "FLD05A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "VFD Cost :", "FLD06A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Operation/AC Motor Data/VFD Data", "HDR01A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Annual Energy Cost:", "HDR02A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Annual Energy Savings VFD Versus:", "HDR03A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Duty Cycle", "HDR04A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Flow (%)", "HDR05A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Time (Hrs)", "HDR06A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Time (%)", "HDR07A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Payback Time VFD", "HDR08A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "(Includes Incentive)", "HDR09A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Project Name:", "PROJECTNM01A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Total Annual Hours of Operation : ", "LBLAH01A"),
        QT_TRANSLATE_NOOP3("AnalysisWindow", "Page:", "PAGELBL01A"),
    };
    for (const auto &c : captions)
        t.captions.insert(QString::fromLatin1(c.key), QCoreApplication::translate("AnalysisWindow", c.text, c.key));
    t.fanApplication = QCoreApplication::translate("AnalysisWindow", "Fan Application", "IDS_342");
    t.pumpApplication = QCoreApplication::translate("AnalysisWindow", "Pump Application", "IDS_343");
    t.hours = QCoreApplication::translate("AnalysisWindow", " Hours", "IDS_360");
    t.telephone = QCoreApplication::translate("AnalysisWindow", "Tel: ", "IDS_364");
    t.fax = QCoreApplication::translate("AnalysisWindow", "Fax: ", "IDS_365");
    t.hrs = QCoreApplication::translate("AnalysisWindow", " Hrs", "IDS_377");
    // The carbon sentence, fuel names and weight units are taken from the results view's own texts
    // rather than looked up a second time.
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
        // A key may name several elements, separated by spaces: the disclaimer's key gives Memo1
        // and Memo3 the same text.
        for (const QString &element : QString::fromLatin1(f.key).split(u' '))
            t.fixed.insert(element, text);
    }
    t.rowColon = QCoreApplication::translate("AnalysisWindow", " :", "Report row colon");
    // The duty cycle's flow labels, "100%" … "10%", spaced as the language spaces a percentage.
    const QString percent = QCoreApplication::translate("AnalysisWindow", "%1%", "Percent");
    // Memo17 gets 100 % and each following element ten less: j = 9 gives Memo26 with 10 %.
    for (int j = 0; j < 10; ++j)
        t.fixed.insert(QStringLiteral("Memo%1").arg(17 + j), percent.arg(100 - 10 * j));
    return t;
}

void TakeResultsLabels(ReportInputs &inputs, const ResultsView &view)
{
    // Every position is overwritten, so labels from an earlier results view never linger.
    for (int p = 0; p < CostPositions; ++p) {
        const bool shown = p < view.costList.size();
        inputs.costNames[p] = {shown ? view.costList[p].name : QString(), shown};
        inputs.costValues[p] = {shown ? view.costList[p].text : QString(), true};
    }
    for (int r = 0; r < SavingsPositions; ++r) {
        ReportSavingsLabels &row = inputs.savings[r];
        if (r >= view.savingsRows.size()) {
            // A row past the list is blank and hidden throughout; only its carbon label holds a
            // dash, and that is hidden too.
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

QString ReportChartPath(const QString &tempFolder, int index)
{
    // Chart files are numbered from 1 in the temporary folder: index 0 gives the name ending in
    // 1.WMF.
    return QDir(tempFolder).filePath(QStringLiteral("RUVAV_EE%1.WMF").arg(index + 1));
}

void ReadReportPictures(ReportInputs &inputs, const QString &logoFileName, const QString &tempFolder)
{
    // The logo is cleared first, so an earlier logo does not survive when the custom logo is off
    // or its file is gone.
    inputs.logo = QImage();
    if (inputs.useCustomLogo && !logoFileName.isEmpty() && QFile::exists(logoFileName))
        inputs.logo = ReadLogoPicture(logoFileName, LogoFrame());
    for (int i = 0; i < 3; ++i) {
        // All three chart slots are refilled; a file that cannot be opened leaves its slot empty.
        QFile file(ReportChartPath(tempFolder, i));
        inputs.charts[i] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
}
