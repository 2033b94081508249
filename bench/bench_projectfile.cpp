// Time of writing a project file and of reading it back (check pass, then load pass), with every parameter.
#include "core/Prompter.h"
#include "core/params/ParameterTable.h"
#include "core/params/ProjectFile.h"
#include "core/params/ProjectState.h"

#include <QBuffer>
#include <QTemporaryDir>

#include "QuietPrompter.h"

#include <benchmark/benchmark.h>

namespace {

// A customer project: every field filled, a name beyond ASCII.
ProjectInfoTexts customerInfo()
{
    return {QString::fromUtf8("Jürgen Müller"),      QStringLiteral("Plant Engineer"),
            QStringLiteral("Riverside Water Works"), QStringLiteral("12 Canal Street"),
            QStringLiteral("Springfield, IL 62701"), QStringLiteral("USA"),
            QStringLiteral("217-555-0142"),          QStringLiteral("217-555-0143"),
            QStringLiteral("dana@example.com"),      QStringLiteral("Booster pump 3"),
            QStringLiteral("Magnetic Coupling"),     QStringLiteral("Custom Control 2")};
}

// The bytes only: layout and encoding.
void ProjectBytes(benchmark::State &state)
{
    QuietPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    ProjectState project;
    const ProjectInfoTexts info = customerInfo();
    for (auto _ : state) {
        QByteArray bytes = ProjectFileBytes(table, project, info, QStringLiteral("1/15/25"));
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(ProjectBytes);

// The whole save: bytes, a save file in the temporary folder, its commit.
void WriteFile(benchmark::State &state)
{
    QuietPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    ProjectState project;
    const ProjectInfoTexts info = customerInfo();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.KVD"));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteProjectFile(path, table, project, info, prompter, QStringLiteral("1/15/25")));
}
BENCHMARK(WriteFile);

// Both passes from memory.
void ReadBothPassesFromMemory(benchmark::State &state)
{
    QuietPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    ProjectState project;
    QByteArray bytes = ProjectFileBytes(table, project, customerInfo(), QStringLiteral("1/15/25"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadProjectData(buffer, ReadPass::Check, table, project, prompter));
        benchmark::DoNotOptimize(ReadProjectData(buffer, ReadPass::Load, table, project, prompter));
    }
}
BENCHMARK(ReadBothPassesFromMemory);

// Both passes from a file, as the open command runs them.
void ReadBothPassesFromFile(benchmark::State &state)
{
    QuietPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    ProjectState project;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.KVD"));
    WriteProjectFile(path, table, project, customerInfo(), prompter, QStringLiteral("1/15/25"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadProjectFile(path, ReadPass::Check, table, project, prompter));
        benchmark::DoNotOptimize(ReadProjectFile(path, ReadPass::Load, table, project, prompter));
    }
}
BENCHMARK(ReadBothPassesFromFile);

} // namespace

BENCHMARK_MAIN();
