// "From logged data…" on the System Data page: a log's duty cycle shown beside the current one, applied in
// one step, or left with Go Back.
#include "GermanTable.h"
#include "LayoutFaults.h"
#include "ProgramFixture.h"
#include "core/extensions/ExtensionSettings.h"
#include "gui/dutylog/DutyLogDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>

namespace {

// Flow every 15 minutes, German style: 80 % for 30 readings, 60 % for 50, 40 % for 20, then a stop.
QString WriteLog(const QTemporaryDir &dir)
{
    // Semicolon separators, decimal commas, CRLF endings and a header line: the dialog must detect
    // this format, shown later as Separator 1, Decimal 1 and Header ticked.
    QByteArray log("Zeit;Durchfluss %\r\n");
    QDateTime t(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    // Indices 0–29 give 80 %, 30–79 give 60 %, 80–99 give 40 % and 100–103 give 0. Readings are
    // 900 s apart, so the last is 103 × 15 min = 25 h 45 min after the start, which is 01:45 the
    // next day.
    for (int i = 0; i < 104; ++i) {
        const char *v = i < 30 ? "80,0" : i < 80 ? "60,0" : i < 100 ? "40,0" : "0";
        log += t.toString(QStringLiteral("dd.MM.yyyy HH:mm")).toLatin1() + ';' + v + "\r\n";
        t = t.addSecs(900);
    }
    const QString path = dir.filePath(QStringLiteral("pump trend.csv"));
    QFile f(path);
    // Any failure to open the file, or a short write, returns an empty string instead of the path
    // to a partial log.
    if (!f.open(QIODevice::WriteOnly) || f.write(log) != log.size())
        return {};
    return path;
}

// A 100 kW pump's power every hour for a day: 29.9444 kW, then a stop. On a system with 40 % static head
// (shut-off 1.25) that is half flow: n = 0.7, x = 0.714286, S = 0.5 × 0.55 / 0.918367 = 0.299444; by the cube
// law ∛0.299444 = 66.9 %, the 70 % point.
QString WritePowerLog(const QTemporaryDir &dir)
{
    // Comma separators, decimal points, ISO-style times and LF endings, in contrast to WriteLog.
    QByteArray log("Time,Pump power kW\n");
    // Hours 0–19 carry the same power and hours 20–23 are zero, so all 20 running hours fall on
    // one flow level.
    for (int h = 0; h < 24; ++h)
        log +=
            QStringLiteral("2024-05-06 %1:00,%2\n").arg(h, 2, 10, QChar(u'0')).arg(h < 20 ? "29.9444" : "0").toLatin1();
    const QString path = dir.filePath(QStringLiteral("pump power.csv"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(log) != log.size())
        return {};
    return path;
}

// The index passed to the Kind combo box to switch the reading from flow to power in kW.
constexpr int PowerInKW = 5; // the Kind list's entry

QStringList DutyFieldTexts(const AnalysisWindow &w)
{
    QStringList texts;
    for (int k = 110; k <= 119; ++k)
        texts << w.findChild<QLineEdit *>(QStringLiteral("A%1").arg(k))->text();
    return texts;
}

// Every row's text in column c, top to bottom, so a whole column is compared in one QCOMPARE.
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
    // Full path: DutyFromLog asks for a file, opens the dialog modally, and Apply writes the log's
    // percentages and hours into the fields and stores where they came from.
    void applyTakesTheLogsDutyCycle()
    {
        ProgramFixture program;
        AnalysisWindow &w = program.analysis();
        w.show(); // loads the fields from the parameters, as opening the window does
        const QStringList before = DutyFieldTexts(w);
        // Cleared after show() so the final check proves that Apply marked the project, not the
        // loading.
        program.state.project.ProjectModified = false;
        // The scripted answers are queued in the order the program asks for them: the file choice
        // first, then the modal dialog.
        program.ui.expectOpenFile(WriteLog(program.dir));
        program.ui.expectModal(
            [](QDialog &d) {
                auto &dialog = static_cast<DutyLogDialog &>(d);
                // The reading can still be in progress when the dialog appears, so the script
                // waits before checking result().
                dialog.waitForReading();
                QVERIFY(dialog.result());
                const auto *table = d.findChild<QTableWidget *>(QStringLiteral("DutyTable"));
                // Column 1 is the current duty cycle. Column 2 is the log's share of running
                // readings: 30, 50 and 20 of 100. The four stops fall in no row, so the three
                // levels add up to 100.
                QCOMPARE(Column(*table, 1), QStringList({"1", "2", "9", "17", "24", "17", "13", "11", "6", "0"}));
                QCOMPARE(Column(*table, 2), QStringList({"0", "0", "30", "0", "50", "0", "20", "0", "0", "0"}));
                // The format found is shown: semicolon, decimal comma, a header.
                QCOMPARE(d.findChild<QComboBox *>(QStringLiteral("Separator"))->currentIndex(), 1);
                QCOMPARE(d.findChild<QComboBox *>(QStringLiteral("Decimal"))->currentIndex(), 1);
                QVERIFY(d.findChild<QCheckBox *>(QStringLiteral("Header"))->isChecked());
                const QString quality = d.findChild<QLabel *>(QStringLiteral("Quality"))->text();
                // The end time is the last reading's timestamp, not that reading plus its
                // 15-minute interval.
                QVERIFY2(quality.contains("2024-03-01 00:00 – 2024-03-02 01:45"), qPrintable(quality));
                // 25 h running of 26 h with data: 8,400 hours a year of 8,736, 23.1 hours a day.
                auto *hours = d.findChild<QCheckBox *>(QStringLiteral("TakeHours"));
                // The texts are built with the default locale, so the check follows its grouping
                // and decimal mark.
                QVERIFY2(hours->text().contains(QLocale().toString(8400.0, 'f', 0)) &&
                             hours->text().contains(QLocale().toString(23.1, 'f', 1)),
                         qPrintable(hours->text()));
                // Only with TakeHours ticked does Apply also write the running hours into A101 to
                // A103.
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
        // Only the file name is stored, not the temporary folder it was read from.
        QCOMPARE(program.state.project.Extensions.stored("duty.source"), QStringLiteral("pump trend.csv"));
        QCOMPARE(program.state.project.Extensions.stored("duty.period"),
                 QStringLiteral("2024-03-01 00:00 - 2024-03-02 01:45"));
        QCOMPARE(program.state.project.Extensions.stored("duty.coverage"), QStringLiteral("100"));
        // Label50 shows the stored coverage with a percent sign.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Label50"))->text(), "100%");
    }

    // The import reads power through the project's own model: the system curve when the realistic model is
    // on, the cube law otherwise.
    void powerFollowsTheProjectsModel_data()
    {
        // For each model row: whether the realistic model is on, the field that must receive 100,
        // and the expected Conversion label text.
        QTest::addColumn<bool>("realistic");
        QTest::addColumn<QString>("field"); // the duty field that takes the 20 hours
        QTest::addColumn<QString>("conversion");
        // 29.9444 kW of 100 kW is 0.299444. Its cube root is 66.9 % flow, which rounds to the 70 %
        // field A113.
        QTest::newRow("classic") << false << "A113"
                                 << "flow % = ∛(power / 100 kW) × 100 (cube law)";
        // On the system curve with 40 % static head, the same power is half flow, which lands in
        // the 50 % field A115.
        QTest::newRow("realistic") << true << "A115"
                                   << "flow % from power / 100 kW on the system curve (static 40 %)";
    }
    void powerFollowsTheProjectsModel()
    {
        QFETCH(bool, realistic);
        QFETCH(QString, field);
        QFETCH(QString, conversion);
        ProgramFixture program;
        // Both settings must be accepted before the window is built, because the dialog reads the
        // model from the project.
        if (realistic) {
            QVERIFY(program.state.project.Extensions.set("model", "realistic"));
            QVERIFY(program.state.project.Extensions.set("system.static_fraction", "0.4"));
        }
        AnalysisWindow &w = program.analysis();
        w.show();
        program.ui.expectOpenFile(WritePowerLog(program.dir));
        program.ui.expectModal(
            [conversion](QDialog &d) {
                auto &dialog = static_cast<DutyLogDialog &>(d);
                dialog.waitForReading();
                // Kind and Rated change how values are read, and the Conversion label already
                // reflects them. ReadLog then reads the file again, hence the second wait.
                d.findChild<QComboBox *>(QStringLiteral("Kind"))->setCurrentIndex(PowerInKW);
                d.findChild<QLineEdit *>(QStringLiteral("Rated"))->setText(QStringLiteral("100"));
                QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Conversion"))->text(), conversion);
                d.findChild<QPushButton *>(QStringLiteral("ReadLog"))->click();
                dialog.waitForReading();
                QVERIFY(dialog.result());
                d.findChild<QPushButton *>(QStringLiteral("Apply"))->click();
            },
            QStringLiteral("DutyLogDialog"));
        w.findChild<QPushButton *>(QStringLiteral("DutyFromLog"))->click();
        QVERIFY2(program.ui.scriptDone(), qPrintable(program.ui.pendingScript()));
        // All running hours share one level, so one field holds 100 and every other field must
        // stay 0.
        for (int k = 110; k <= 119; ++k) {
            const QString name = QStringLiteral("A%1").arg(k);
            QCOMPARE(w.findChild<QLineEdit *>(name)->text(), name == field ? "100" : "0");
        }
    }

    // The window after a reading, in English and in German: every named text fits, nothing overlaps, and the
    // German window speaks German. KELVADRA_SHOTS keeps pictures of both.
    void readableInEnglishAndGerman()
    {
        QTemporaryDir dir;
        const QString path = WritePowerLog(dir);
        // Settings are built directly, without a ProgramFixture, because the dialog is constructed
        // by hand below.
        ExtensionSettings model;
        QVERIFY(model.set("model", "realistic"));
        QVERIFY(model.set("system.static_fraction", "0.4"));
        // German numbers for the German picture, and the system's again whatever happens.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        for (const bool german : {false, true}) {
            // A fresh translator for each pass: the English pass runs without the German table,
            // and the German one is removed when the pass ends.
            ScopedTranslator translator;
            if (german) {
                QVERIFY(translator.load(GermanTable()));
                QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            }
            // The arguments are the log path, the current duty cycle, and the power-to-flow
            // conversion taken from the realistic settings.
            DutyLogDialog dialog(path, {1, 2, 9, 17, 24, 17, 13, 11, 6, 0}, PowerToFlow::OfProject(model));
            dialog.waitForReading();
            dialog.findChild<QComboBox *>(QStringLiteral("Kind"))->setCurrentIndex(PowerInKW);
            dialog.findChild<QLineEdit *>(QStringLiteral("Rated"))->setText(QStringLiteral("100"));
            dialog.findChild<QPushButton *>(QStringLiteral("ReadLog"))->click();
            dialog.waitForReading();
            QVERIFY(dialog.result());
            dialog.show();
            // Lets pending layout and paint events run so that sizes, the picture and LayoutFaults
            // see the laid-out window.
            QCoreApplication::processEvents();
            const QString language = german ? QStringLiteral("de") : QStringLiteral("en");
            if (!qEnvironmentVariableIsEmpty("KELVADRA_SHOTS"))
                dialog.grab().save(qEnvironmentVariable("KELVADRA_SHOTS") +
                                   QStringLiteral("/dutylog-%1.png").arg(language));
            // It shrinks to a 1366 × 768 laptop's screen less a panel and the title bar.
            QVERIFY2(dialog.minimumSizeHint().height() <= 700 && dialog.minimumSizeHint().width() <= 1366,
                     qPrintable(QStringLiteral("%1 x %2")
                                    .arg(dialog.minimumSizeHint().width())
                                    .arg(dialog.minimumSizeHint().height())));
            // The duty table shows its three columns and ten rows without scrolling.
            const auto *duty = dialog.findChild<QTableWidget *>(QStringLiteral("DutyTable"));
            QVERIFY2(duty->horizontalHeader()->length() <= duty->viewport()->width() &&
                         duty->verticalHeader()->length() <= duty->viewport()->height(),
                     qPrintable(language));
            // Each entry names a layout fault. They are joined into the failure message, together
            // with the language being checked.
            const QStringList faults = LayoutFaults(dialog);
            QVERIFY2(faults.isEmpty(), qPrintable(language + u' ' + faults.join(QStringLiteral(", "))));
            if (german) {
                QVERIFY(dialog.windowTitle().startsWith(QStringLiteral("Lastprofil aus Messdaten")));
                QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("Conversion"))
                            ->text()
                            .contains(QStringLiteral("Anlagenkennlinie (statisch 40 %)")));
            }
        }
    }

    // Go Back must leave the fields, the modified flag and the stored extension keys exactly as
    // they were.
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
        // An empty Extensions store shows that no duty.* keys were written.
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
        // No conversion is passed: the log holds flow, so none is needed.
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
        // A picture of the recovered window is saved only when KELVADRA_PICTURES names a folder.
        if (!qEnvironmentVariableIsEmpty("KELVADRA_PICTURES"))
            dialog.grab().save(qEnvironmentVariable("KELVADRA_PICTURES") + QStringLiteral("/dutylog.png"));
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test. The .moc include
// is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestDutyLogWindow)
#include "tst_dutylogwindow.moc"
