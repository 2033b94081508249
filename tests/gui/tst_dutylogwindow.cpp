// "From logged data…" on the System Data page: a log's duty cycle shown beside the current one, applied in
// one step, or left with Go Back.
#include "ProgramFixture.h"
#include "core/extensions/ExtensionSettings.h"
#include "gui/dutylog/DutyLogDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Flow every 15 minutes, German style: 80 % for 30 readings, 60 % for 50, 40 % for 20, then a stop.
QString WriteLog(const QTemporaryDir &dir)
{
    QByteArray log("Zeit;Durchfluss %\r\n");
    QDateTime t(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < 104; ++i) {
        const char *v = i < 30 ? "80,0" : i < 80 ? "60,0" : i < 100 ? "40,0" : "0";
        log += t.toString(QStringLiteral("dd.MM.yyyy HH:mm")).toLatin1() + ';' + v + "\r\n";
        t = t.addSecs(900);
    }
    const QString path = dir.filePath(QStringLiteral("pump trend.csv"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(log) != log.size())
        return {};
    return path;
}

QStringList DutyFieldTexts(const AnalysisWindow &w)
{
    QStringList texts;
    for (int k = 110; k <= 119; ++k)
        texts << w.findChild<QLineEdit *>(QStringLiteral("A%1").arg(k))->text();
    return texts;
}

QStringList Column(const QTableWidget &t, int c)
{
    QStringList texts;
    for (int r = 0; r < t.rowCount(); ++r)
        texts << t.item(r, c)->text();
    return texts;
}

} // namespace

class TestDutyLogWindow : public QObject
{
    Q_OBJECT

private slots:
    void applyTakesTheLogsDutyCycle()
    {
        ProgramFixture program;
        AnalysisWindow &w = program.analysis();
        w.show(); // loads the fields from the parameters, as opening the window does
        const QStringList before = DutyFieldTexts(w);
        program.state.project.ProjectModified = false;
        program.ui.expectOpenFile(WriteLog(program.dir));
        program.ui.expectModal(
            [](QDialog &d) {
                auto &dialog = static_cast<DutyLogDialog &>(d);
                dialog.waitForReading();
                QVERIFY(dialog.result());
                const auto *table = d.findChild<QTableWidget *>(QStringLiteral("DutyTable"));
                QCOMPARE(Column(*table, 1), QStringList({"1", "2", "9", "17", "24", "17", "13", "11", "6", "0"}));
                QCOMPARE(Column(*table, 2), QStringList({"0", "0", "30", "0", "50", "0", "20", "0", "0", "0"}));
                // The format found is shown: semicolon, decimal comma, a header.
                QCOMPARE(d.findChild<QComboBox *>(QStringLiteral("Separator"))->currentIndex(), 1);
                QCOMPARE(d.findChild<QComboBox *>(QStringLiteral("Decimal"))->currentIndex(), 1);
                QVERIFY(d.findChild<QCheckBox *>(QStringLiteral("Header"))->isChecked());
                const QString quality = d.findChild<QLabel *>(QStringLiteral("Quality"))->text();
                QVERIFY2(quality.contains("2024-03-01 00:00 – 2024-03-02 01:45"), qPrintable(quality));
                // 25 h running of 26 h with data: 8,400 hours a year of 8,736, 23.1 hours a day.
                auto *hours = d.findChild<QCheckBox *>(QStringLiteral("TakeHours"));
                QVERIFY2(hours->text().contains(QLocale().toString(8400.0, 'f', 0)) &&
                             hours->text().contains(QLocale().toString(23.1, 'f', 1)),
                         qPrintable(hours->text()));
                hours->setChecked(true);
                d.findChild<QPushButton *>(QStringLiteral("Apply"))->click();
            },
            QStringLiteral("DutyLogDialog"));
        w.findChild<QPushButton *>(QStringLiteral("DutyFromLog"))->click();
        QVERIFY2(program.ui.scriptDone(), qPrintable(program.ui.pendingScript()));
        QVERIFY(DutyFieldTexts(w) != before);
        QCOMPARE(DutyFieldTexts(w), QStringList({"0", "0", "30", "0", "50", "0", "20", "0", "0", "0"}));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("A101"))->text(), "23.1");
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("A102"))->text(), "7");
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("A103"))->text(), "52");
        QVERIFY(program.state.project.ProjectModified);
        QCOMPARE(program.state.project.Extensions.stored("duty.source"), QStringLiteral("pump trend.csv"));
        QCOMPARE(program.state.project.Extensions.stored("duty.period"),
                 QStringLiteral("2024-03-01 00:00 - 2024-03-02 01:45"));
        QCOMPARE(program.state.project.Extensions.stored("duty.coverage"), QStringLiteral("100"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Label50"))->text(), "100%");
    }

    void goBackChangesNothing()
    {
        ProgramFixture program;
        AnalysisWindow &w = program.analysis();
        w.show(); // loads the fields from the parameters, as opening the window does
        const QStringList before = DutyFieldTexts(w);
        program.state.project.ProjectModified = false;
        program.ui.expectOpenFile(WriteLog(program.dir));
        program.ui.expectModal(
            [](QDialog &d) {
                static_cast<DutyLogDialog &>(d).waitForReading();
                d.findChild<QPushButton *>(QStringLiteral("GoBack"))->click();
            },
            QStringLiteral("DutyLogDialog"));
        w.findChild<QPushButton *>(QStringLiteral("DutyFromLog"))->click();
        QVERIFY2(program.ui.scriptDone(), qPrintable(program.ui.pendingScript()));
        QCOMPARE(DutyFieldTexts(w), before);
        QVERIFY(!program.state.project.ProjectModified);
        QVERIFY(program.state.project.Extensions.isEmpty());
    }

    void badLogShowsItsLineAndCannotBeApplied()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.csv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Time,Flow\n2024-01-01 00:15,50\n2024-01-01 00:00,50\n");
        f.close();
        DutyLogDialog dialog(path, {1, 2, 9, 17, 24, 17, 13, 11, 6, 0});
        dialog.waitForReading();
        QVERIFY(!dialog.result());
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("Apply"))->isEnabled());
        const QString message = dialog.findChild<QLabel *>(QStringLiteral("Message"))->text();
        QVERIFY2(message.startsWith("line 3: the time"), qPrintable(message));
        // Choosing no time column reads the same lines at equal weights.
        dialog.findChild<QComboBox *>(QStringLiteral("TimeColumn"))->setCurrentIndex(0);
        dialog.findChild<QPushButton *>(QStringLiteral("ReadLog"))->click();
        dialog.waitForReading();
        QVERIFY(dialog.result());
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("Apply"))->isEnabled());
        if (!qEnvironmentVariableIsEmpty("KELVADRA_PICTURES"))
            dialog.grab().save(qEnvironmentVariable("KELVADRA_PICTURES") + QStringLiteral("/dutylog.png"));
    }
};

QTEST_MAIN(TestDutyLogWindow)
#include "tst_dutylogwindow.moc"
