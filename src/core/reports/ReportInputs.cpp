#include "core/reports/ReportInputs.h"

#include "core/engine/ResultsRows.h"
#include "core/files/LogoPicture.h"
#include "core/reports/ReportTemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QString Translate(const char *context, const char *text, const char *key = nullptr)
{
    return QCoreApplication::translate(context, text, key);
}

// The logo box at 300 dots per inch, enough for print.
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
    const std::pair<const char *, const char *> captions[] = {
        {"FLD01A", "Cost per kWh :"},
        {"FLD02A", "Motor Power :"},
        {"FLD03A", "Motor Efficiency :"},
        {"FLD04A", "Drive Efficiency :"},
        {"FLD05A", "Company Incentive :"},
        {"FLD06A", "VFD Cost :"},
        {"HDR01A", "Operation/AC Motor Data/VFD Data"},
        {"HDR02A", "Annual Energy Cost:"},
        {"HDR03A", "Annual Energy Savings VFD Versus:"},
        {"HDR04A", "Duty Cycle"},
        {"HDR05A", "Flow (%)"},
        {"HDR06A", "Time (Hrs)"},
        {"HDR07A", "Time (%)"},
        {"HDR08A", "Payback Time VFD"},
        {"HDR09A", "(Includes Incentive)"},
        {"PROJECTNM01A", "Project Name:"},
        {"LBLAH01A", "Total Annual Hours of Operation : "},
        {"PAGELBL01A", "Page:"},
    };
    for (const auto &[key, text] : captions)
        t.captions.insert(QString::fromLatin1(key), Translate("TFANFORM", text, key));
    t.fanApplication = Translate("TFANFORM", "Fan Application", "IDS_342");
    t.pumpApplication = Translate("TFANFORM", "Pump Application", "IDS_343");
    t.hours = Translate("TFANFORM", " Hours", "IDS_360");
    t.telephone = Translate("TFANFORM", "Tel: ", "IDS_364");
    t.fax = Translate("TFANFORM", "Fax: ", "IDS_365");
    t.hrs = Translate("TFANFORM", " Hrs", "IDS_377");
    const ResultsTexts results = ResultsTexts::Translated();
    t.carbonSentenceStart = results.carbonSentenceStart;
    t.fuels = results.fuels;
    t.weights = results.weights;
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

QString ReportChartPath(const QString &tempFolder, int index)
{
    return QDir(tempFolder).filePath(QStringLiteral("RUVAV_EE%1.WMF").arg(index + 1));
}

void ReadReportPictures(ReportInputs &inputs, const QString &logoFileName, const QString &tempFolder)
{
    inputs.logo = QImage();
    if (inputs.useCustomLogo && !logoFileName.isEmpty() && QFile::exists(logoFileName))
        inputs.logo = ReadLogoPicture(logoFileName, LogoFrame());
    for (int i = 0; i < 3; ++i) {
        QFile file(ReportChartPath(tempFolder, i));
        inputs.charts[i] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
}
