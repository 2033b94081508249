// Time of turning a million logged readings into a duty cycle: binned from memory, and read from a CSV file.
#include "core/dutylog/DutyBinner.h"
#include "core/dutylog/DutyLogReader.h"

#include <QBuffer>
#include <QDateTime>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

namespace {

constexpr int Readings = 1'000'000;

// Flow wandering between 10 and 100 %, one reading a minute with an outage now and then.
double FlowAt(int i)
{
    return 55 + 45 * std::sin(i * 0.001) * std::cos(i * 0.00037);
}

qint64 TimeAt(int i)
{
    return qint64(i) * 60'000 + (i / 100'000) * 3'600'000;
}

void MillionReadingsBinned(benchmark::State &state)
{
    for (auto _ : state) {
        DutyBinner binner(true);
        for (int i = 0; i < Readings; ++i)
            binner.addReading(i + 1, TimeAt(i), FlowAt(i));
        QString error;
        benchmark::DoNotOptimize(binner.result(&error));
    }
    state.SetItemsProcessed(state.iterations() * Readings);
}
BENCHMARK(MillionReadingsBinned)->Unit(benchmark::kMillisecond);

// The same readings as a German building-management export: semicolons, comma decimals, day-first times.
QByteArray MillionLineLog()
{
    QByteArray log("Zeit;Drehzahl %\n");
    log.reserve(Readings * 30);
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < Readings; ++i) {
        log += start.addMSecs(TimeAt(i)).toString(QStringLiteral("dd.MM.yyyy HH:mm")).toLatin1() + ';' +
               QByteArray::number(FlowAt(i), 'f', 2).replace('.', ',') + '\n';
    }
    return log;
}

void MillionLinesRead(benchmark::State &state)
{
    QTemporaryFile file;
    if (!file.open() || file.write(MillionLineLog()) < 0 || !file.flush()) {
        state.SkipWithError("cannot write the log");
        return;
    }
    for (auto _ : state) {
        LogError error;
        const std::optional<LogPreview> preview = PreviewLog(file, &error);
        LogChoice choice;
        choice.valueColumn = 1;
        choice.timeColumn = 0;
        choice.timeFormat = preview->timeFormat;
        benchmark::DoNotOptimize(ReadDutyLog(file, preview->format, choice, &error));
    }
    state.SetItemsProcessed(state.iterations() * Readings);
}
BENCHMARK(MillionLinesRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
