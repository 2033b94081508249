/*
 * Runs an external program and waits for it in a local event loop, reporting in a ProgramRun
 * whether it started and finished, its exit code and its standard output. A program still running
 * at the timeout stays a child of the application object and deletes itself when it ends.
 */
#include "gui/app/ProgramRunner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

ProgramRun RunProgram(const QString &program, const QStringList &arguments, int timeoutMs)
{
    ProgramRun run;
    // A program that is not there is not an error here: callers try the next way.
    const bool found =
        program.contains(u'/') ? QFileInfo(program).isExecutable() : !QStandardPaths::findExecutable(program).isEmpty();
    if (!found)
        return run;
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return run;
    }
    run.started = true;

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    // A program that has already ended emitted finished before the loop existed, so running the
    // loop would wait out the whole timeout.
    if (process->state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (process->state() == QProcess::NotRunning) {
        run.finished = true;
        // A crash reports -1 instead of an exit code; output is read only from a program that
        // ended.
        run.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
        run.output = process->readAllStandardOutput();
        delete process;
        return run;
    }
    // Left running: keep its output from filling the pipe, and let it go when it ends.
    QObject::connect(process, &QProcess::readyReadStandardOutput, process, [process] { process->readAll(); });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return run;
}
