// Running a program and waiting for it: its exit code and output, a program that is not there, and one
// that outlives the wait and is left to finish on its own.
#include "gui/app/ProgramRunner.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstProgramRunner : public QObject
{
    Q_OBJECT

private slots:
    void exitCodeAndOutput_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("success") << "echo thunderbird.desktop" << 0 << QByteArray("thunderbird.desktop\n");
        QTest::newRow("failure") << "echo partial; echo oops >&2; exit 3" << 3 << QByteArray("partial\n");
    }
    void exitCodeAndOutput()
    {
        QFETCH(QString, script);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        const ProgramRun run = RunProgram(QStringLiteral("sh"), {QStringLiteral("-c"), script}, 10000);
        QVERIFY(run.started);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.output, output);
    }

    void missingProgram()
    {
        for (const QString &program :
             {QStringLiteral("kelvadra-no-such-program"), QStringLiteral("/nonexistent/mail")}) {
            const ProgramRun run = RunProgram(program, {}, 1000);
            QVERIFY(!run.started);
            QVERIFY(!run.finished);
        }
    }

    void outlivesTheWait()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("done"));
        const ProgramRun run = RunProgram(
            QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 1; echo x; : > \"$0\""), marker}, 50);
        QVERIFY(run.started);
        QVERIFY(!run.finished);
        // It goes on and finishes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    }
};

QTEST_MAIN(TstProgramRunner)
#include "tst_programrunner.moc"
