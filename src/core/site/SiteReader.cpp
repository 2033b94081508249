/*
 * Turns the given paths into a list of project files, then opens and estimates each file in its
 * own AppState. That state's prompter records messages instead of showing them. Each file gives
 * one SiteProject row, or a SiteFailure with the recorded reason. ReadSite runs ReadSiteProject
 * over the list in order and reports progress. ReadSiteProject hands the estimated state to
 * SiteProjectFromState, which picks the cheapest non-drive method as the alternative and derives
 * savings, energy, CO2, investment and payback from the estimate's figures.
 */
#include "core/site/SiteReader.h"

#include "core/AppState.h"
#include "core/Prompter.h"
#include "core/engine/EstimateInputs.h"
#include "core/engine/ResultsRows.h"
#include "core/session/ProjectOpen.h"
#include "core/session/ProjectSession.h"
#include "core/site/SiteExtras.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// The exact number of kilograms in a pound, used when the project states carbon weights in pounds.
constexpr double KgPerPound = 0.45359237;

// Keeps what the reader says of a file instead of showing it; every question is answered OK, as the
// command line does, so a read goes on where it can.
class CollectingPrompter : public Prompter
{
public:
    // Errors and warnings go to separate lists so ReasonOf can prefer errors. A Yes/No or Yes
    // question gets Yes and any other gets Ok, so the open goes on instead of waiting.
    MsgAnswer message(MsgIcon icon, const QString &text, MsgButtons buttons) override
    {
        // Simplified so a message with line breaks joins the others as a single line.
        QString line = text.simplified();
        (icon == MsgIcon::Error ? m_errors : m_warnings) << line;
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::Yes ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    void beep() override {}
    // A fatal message ends the read by throwing; ReadSiteProject catches the FatalError and turns
    // its text into the failure reason.
    [[noreturn]] void fatal(MsgIcon, const QString &text, MsgButtons) override { throw FatalError(text); }

    QStringList m_errors;
    QStringList m_warnings;
};

// The .kvd files in the folder, hidden ones included, and those below it when recursive, returned
// as full paths in case-blind name order.
QStringList FolderProjects(const QString &folder, bool recursive)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.kvd")}, QDir::Files | QDir::Readable | QDir::Hidden,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext())
        found << it.next();
    // Name order, case-blind, so a listing looks the same on every file system.
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names equal apart from case fall back to case-sensitive order, so the order is total and
        // does not depend on the iterator: "a.kvd" and "A.kvd" always come out as "A.kvd",
        // "a.kvd".
        return c != 0 ? c < 0 : a < b;
    });
    return found;
}

// The reason for an unopened file is every error joined with spaces, else every warning, else a
// generic sentence when the reader said nothing.
QString ReasonOf(const CollectingPrompter &p)
{
    if (!p.m_errors.isEmpty())
        return p.m_errors.join(u' ');
    if (!p.m_warnings.isEmpty())
        return p.m_warnings.join(u' ');
    return QCoreApplication::translate("Site", "The file was not accepted as a project.");
}

} // namespace

// Paths keep their given order, and a folder's sorted files take its place. failures may be null,
// and then paths that do not exist are dropped without a record.
QStringList SiteProjectFiles(const QStringList &paths, bool recursive, QList<SiteFailure> *failures)
{
    QStringList files;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir())
            files << FolderProjects(path, recursive);
        else if (info.exists())
            files << path;
        else if (failures)
            failures->append({path, QCoreApplication::translate("Site", "No such file or folder.")});
    }
    return files;
}

// fields are the customer fields read with the file. Index 9 gives the project name and indexes 2
// and 0 the company and the customer's name. Blank entries fall back to the file's base name and
// to the customer's name.
SiteProject SiteProjectFromState(const AppState &s, const std::array<QString, 10> &fields, const ResultsTexts &texts,
                                 bool yearly)
{
    const ProjectState &p = s.project;
    const Application app = ApplicationOf(p);
    const EstimateFigures &e = s.estimate.of(app);

    SiteProject r;
    r.path = p.ProjectFileName;
    r.projectName = fields[9].trimmed().isEmpty() ? ProjectBaseName(p) : fields[9].trimmed();
    r.customer = fields[2].trimmed().isEmpty() ? fields[0].trimmed() : fields[2].trimmed();
    r.application = app;
    r.currencySymbol = p.CurrencySymbol;
    // The estimate's motor power is scaled by PowerFactorFor according to the project's power
    // unit, so that the row stores kW.
    r.motorPowerKW = e.MotorPower * PowerFactorFor(p.PowerInKW);
    r.annualHours = e.AnnualHours;
    r.driveCost = e.annualCost(ControlMethod::VariableSpeedDrive);

    r.methods = MethodsCompared(app, p.Selection.custom1, p.Selection.custom2);
    // first makes the first non-drive method the starting candidate; a later one replaces it only
    // when strictly cheaper, so on a tie the earlier method in the list wins. The drive gets a
    // name but is never chosen.
    bool first = true;
    for (ControlMethod m : r.methods) {
        // The two custom curves show the titles the project gave them; every other method is named
        // from texts by its enum value.
        const QString name = m == ControlMethod::CustomCurve1   ? p.CustomTitle1
                             : m == ControlMethod::CustomCurve2 ? p.CustomTitle2
                                                                : texts.methodNames[static_cast<int>(m)];
        r.methodNames << name;
        if (m == ControlMethod::VariableSpeedDrive)
            continue;
        if (first || e.annualCost(m) < r.alternativeCost) {
            r.alternative = m;
            r.alternativeName = name;
            r.alternativeCost = e.annualCost(m);
            first = false;
        }
    }
    // Positive when the drive costs less a year than its cheapest rival; negative when it costs
    // more.
    r.costSavings = r.alternativeCost - r.driveCost;
    // The energy the saving stands for, as the results page derives it; from the powers when there is no price.
    if (e.PricePerKWh != 0) {
        // The saving at the project's price: 1,200 saved at 0.12 per kWh is 10,000 kWh.
        r.energySavedKWh = r.costSavings / e.PricePerKWh;
    } else {
        // Without a price, each flow point adds its hours times the alternative's power less the
        // drive's power at that point.
        for (int k = 0; k < FlowPointCount; ++k)
            r.energySavedKWh +=
                e.HoursAtPoint[k] * (e.power(r.alternative)[k] - e.power(ControlMethod::VariableSpeedDrive)[k]);
    }

    SiteAssumptions &a = r.assumptions;
    a.pricePerKWh = e.PricePerKWh;
    a.motorEfficiency = e.MotorEfficiency;
    a.driveEfficiency = e.DriveEfficiency;
    a.incentive = e.Incentive;
    a.yearlyIncentive = yearly;
    a.vfdCost = e.VfdCost;
    a.powerInKW = p.PowerInKW;
    a.carbonSource = p.CarbonFootprintMode;
    // CO2 is set only when the project names a fuel; a factor given per pound becomes kilograms,
    // so 1 lb per kWh is 0.45359237 kg.
    if (a.carbonSource) {
        a.carbonSourceName =
            a.carbonSource == CarbonFuel::UserDefined ? p.CarbonFootprintTitle : texts.fuels[UnitCode(*a.carbonSource)];
        a.carbonFactorKg =
            p.Carbon.forFuel(*a.carbonSource) * (p.CarbonWeightUnit == WeightUnit::Kilograms ? 1.0 : KgPerPound);
        r.co2SavedKg = r.energySavedKWh * a.carbonFactorKg;
    }

    // The incentive is per unit of motor power. Take 10 units at 50 and a drive costing 2,000: a
    // one-time incentive gives an investment of 1,500 and a benefit equal to the saving. A yearly
    // one leaves the investment at 2,000 and adds 500 to each year's benefit.
    const double incentiveAmount = e.MotorPower * e.Incentive;
    r.investment = yearly ? e.VfdCost : e.VfdCost - incentiveAmount;
    r.yearlyBenefit = yearly ? r.costSavings + incentiveAmount : r.costSavings;
    r.payback = ComputePayback(r.costSavings, e.MotorPower, e.Incentive, e.VfdCost, yearly);
    r.figures = e;
    // Needs the alternative chosen above, so it stays after the selection loop.
    r.extras = SiteExtrasOf(s, r.alternative, yearly);
    return r;
}

// A fresh AppState and prompter per file, so no messages or project state carry over from the
// previous file. On failure only *failure is written, and on success only *project.
bool ReadSiteProject(const QString &path, const ResultsTexts &texts, const Separators &seps, SiteProject *project,
                     SiteFailure *failure)
{
    CollectingPrompter prompter;
    AppState state(prompter);
    try {
        PrepareProjectState(state, seps);
        std::array<QString, 10> fields;
        // The reason comes from what the reader reported while the file was refused.
        if (!OpenProjectFile(state, path, &fields)) {
            *failure = {path, ReasonOf(prompter)};
            return false;
        }
        // Set before estimating, since SiteProjectFromState copies the path from it and derives
        // the base-name fallback from the project.
        state.project.ProjectFileName = path;
        const EstimateInputs inputs = EstimateInputs::FromParameters(state.params, seps);
        ComputeProjectEstimate(state, inputs);
        *project = SiteProjectFromState(state, fields, texts, inputs.yearlyIncentive);
        project->path = path;
        // A row that was read still keeps what the reader said, errors first, then warnings.
        project->warnings = prompter.m_errors + prompter.m_warnings;
        return true;
    } catch (const FatalError &fatal) {
        *failure = {path, fatal.message.simplified()};
        return false;
    }
}

SiteRead ReadSite(const QStringList &files, const ResultsTexts &texts, const Separators &seps,
                  const SiteProgress &progress)
{
    SiteRead read;
    read.projects.reserve(files.size());
    const int total = static_cast<int>(files.size());
    for (int i = 0; i < total; ++i) {
        SiteProject project;
        SiteFailure failure;
        if (ReadSiteProject(files[i], texts, seps, &project, &failure))
            read.projects.append(std::move(project));
        else
            read.failures.append(failure);
        // done counts from 1. A stop after the last file is not marked cancelled, since no file
        // was left unread.
        if (progress && !progress(i + 1, total)) {
            read.cancelled = i + 1 < total;
            break;
        }
    }
    return read;
}
