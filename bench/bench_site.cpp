// Time of a whole site: 1,000 generated projects rolled up (read, estimated, totalled), the site's outputs, and
// kelvadra-cli report over 500 projects into a folder, as a user runs it.
#include "core/engine/ResultsRows.h"
#include "core/site/SiteReader.h"
#include "core/site/SiteReport.h"
#include "core/site/SiteScriptData.h"
#include "core/site/SiteTotals.h"
#include "core/site/SiteXlsx.h"

#include "OffscreenBenchmarkMain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// count projects from one fan project, each with its own name, motor power, price and duty cycle weight.
QStringList MakeProjects(const QString &folder, int count)
{
    // KELVADRA_FIXTURES names the folder that holds the fan project used as the template.
    QFile source(QStringLiteral(KELVADRA_FIXTURES "/fan_defaults.KVD"));
    source.open(QIODevice::ReadOnly);
    const QByteArray fan = source.readAll();
    QStringList files;
    for (int i = 0; i < count; ++i) {
        QByteArray bytes = fan;
        // The motor power becomes 10 + i % 400, giving values from 10 to 409. For example, i = 405
        // gives "150.0" → "15.0". If the exact text is not found, the bytes stay unchanged.
        bytes.replace("P005=A1-05=150.0;", "P005=A1-05=" + QByteArray::number(10 + i % 400) + ".0;");
        // The price becomes 6 + i % 9 followed by ".50", giving 6.50 to 14.50. For example, i = 10
        // gives 7.50.
        bytes.replace("P004=A1-04=10.00;", "P004=A1-04=" + QByteArray::number(6 + i % 9) + ".50;");
        // Names are zero-padded to four digits, for example i = 7 gives "Unit 0007.KVD". This
        // keeps name order equal to number order up to 9999.
        const QString path = QDir(folder).filePath(QStringLiteral("Unit %1.KVD").arg(i, 4, 10, QLatin1Char('0')));
        // Each file is closed, and its bytes flushed, when out is destroyed at the end of the
        // iteration.
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        files << path;
    }
    return files;
}

struct Site
{
    // The generated projects are deleted with the folder when the Site is destroyed.
    QTemporaryDir dir;
    QStringList files;
    // Generation happens here, before any timed loop, so writing the files is never timed.
    explicit Site(int count) { files = MakeProjects(dir.path(), count); }
};

void RollUp1000(benchmark::State &state)
{
    Site site(1000);
    const ResultsTexts texts = ResultsTexts::Translated();
    for (auto _ : state) {
        // The timed work includes listing the folder, not only reading the files, because the
        // files are found again on each iteration.
        const SiteRead read = ReadSite(SiteProjectFiles({site.dir.path()}, false, nullptr), texts, Separators{});
        benchmark::DoNotOptimize(SiteTotalsOf(read.projects));
    }
}
// The iteration count is fixed at three, since each iteration reads a thousand files.
BENCHMARK(RollUp1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// range(0): 0 PDF report, 1 workbook, 2 CSV, 3 JSON, of 1,000 projects already read.
void Outputs1000(benchmark::State &state)
{
    Site site(1000);
    // The site is read once, outside the loop, so only producing the output is timed.
    const SiteRead read = ReadSite(site.files, ResultsTexts::Translated(), Separators{});
    const int kind = static_cast<int>(state.range(0));
    // DenseRange(0, 3) keeps kind within the four labels of this array.
    state.SetLabel(std::array{"pdf", "xlsx", "csv", "json"}[kind]);
    for (auto _ : state) {
        QString error;
        switch (kind) {
        case 0:
            benchmark::DoNotOptimize(SiteReportPdfBytes(
                BuildSiteReport(read, ReportLetterhead{}, QImage(), Separators{}, QPageSize::A4), "site"));
            break;
        case 1:
            benchmark::DoNotOptimize(SiteXlsxBytes(read, &error));
            break;
        case 2:
            benchmark::DoNotOptimize(SiteCsvBytes(read.projects));
            break;
        case 3:
            benchmark::DoNotOptimize(SiteJsonBytes(read));
            break;
        }
    }
}
BENCHMARK(Outputs1000)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(2);

// kelvadra-cli report over 500 projects with --output-dir, the process included.
void CliReportBatch500(benchmark::State &state)
{
    Site site(500);
    // The child process gets an empty temporary folder as XDG_CONFIG_HOME, kept for the whole run.
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    for (auto _ : state) {
        // A new output folder is used on each iteration, so no file from the previous run is
        // already there.
        QTemporaryDir out;
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(KELVADRA_CLI), QStringList{QStringLiteral("report")} + site.files +
                                                    QStringList{QStringLiteral("--format"), QStringLiteral("pdf"),
                                                                QStringLiteral("--output-dir"), out.path()});
        // -1 waits without any time limit.
        cli.waitForFinished(-1);
        // A nonzero exit code marks the run as an error instead of reporting its time.
        if (cli.exitCode() != 0)
            state.SkipWithError("kelvadra-cli report failed");
    }
}
// Real time is used because the work happens in a child process, whose time the CPU clock of this
// process would miss.
BENCHMARK(CliReportBatch500)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
