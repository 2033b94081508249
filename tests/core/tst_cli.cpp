// kelvadra-cli as a user runs it: usage, the defaults, and real project files.
#include "CliRun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = CliRun;

// Runs the CLI through RunCli and returns its exit code, stdout and stderr. The display flag that
// tst_clichart passes is left out here.
Run cli(const QStringList &args)
{
    return RunCli(args);
}

QString fixture(const char *name)
{
    return Fixture(QLatin1String(name));
}

// Invalid or empty stdout gives an empty object, so key checks then fail instead of crashing.
QJsonObject json(const Run &r)
{
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// The cost list as "name text" pairs, cheapest first.
QStringList costs(const QJsonObject &o)
{
    QStringList list;
    for (const QJsonValue &v : o[QStringLiteral("costList")].toArray())
        list << v[QStringLiteral("name")].toString() + QStringLiteral(": ") + v[QStringLiteral("text")].toString();
    return list;
}

// The savings rows as the results page shows them: name, cost, energy, CO2, payback.
QStringList savings(const QJsonObject &o)
{
    QStringList list;
    for (const QJsonValue &v : o[QStringLiteral("savingsRows")].toArray()) {
        QStringList cells;
        // A missing key gives an empty cell, so each row keeps five cells and the gap shows up in
        // the failure output.
        for (const char *key : {"name", "costText", "energyText", "carbonText", "paybackText"})
            cells << v[QLatin1String(key)].toString();
        list << cells.join(QStringLiteral(" | "));
    }
    return list;
}

// Expected for the default fan, and also for fan_defaults.KVD and extension_block.KVD.
const QStringList WorkedExampleCosts = {"Variable Speed Drive: $ 22,736", "Inlet Vane Control: $ 56,162",
                                        "Outlet Damper Control: $ 75,015", "No Speed Control: $ 103,142"};
// Savings are measured against the drive: 103,142 − 22,736 = 80,406. Energy is ten times the cost
// (804,064 kWh), and 804,064 × 0.705 Lbs/kWh gives 566,865. A payback of 12000 / 80,406 gives
// 0.149 years.
const QStringList WorkedExampleSavings = {"No Speed Control | $ 80,406 | 804,064 | 566,865 | 0.149 Years",
                                          "Outlet Damper Control | $ 52,279 | 522,788 | 368,566 | 0.230 Years",
                                          "Inlet Vane Control | $ 33,426 | 334,264 | 235,656 | 0.359 Years"};

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        // Every row is a bad command line: exit status 2, nothing on stdout, and the usage on
        // stderr.
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"export"};
        QTest::newRow("unknown option") << QStringList{"estimate", "--verbose"};
        // Only one project file is accepted.
        QTest::newRow("two files") << QStringList{"estimate", fixture("fan_defaults.KVD"), fixture("kw_euro.KVD")};
        // --pump selects the built-in pump defaults, so it cannot be combined with a file.
        QTest::newRow("pump with a file") << QStringList{"estimate", "--pump", fixture("fan_defaults.KVD")};
    }

    void usage()
    {
        QFETCH(QStringList, args);
        const Run r = cli(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.out.isEmpty());
        // The usage must start stderr, and the file form of estimate must also appear in it.
        QVERIFY(r.err.startsWith(QLatin1String("usage: kelvadra-cli estimate [--pump] [--json]\n")));
        QVERIFY(r.err.contains(QLatin1String("kelvadra-cli estimate FILE.KVD [--json]")));
    }

    void defaultFanJson()
    {
        // With no file, the built-in fan defaults are estimated.
        const Run r = cli({"estimate", "--json"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.err.isEmpty());
        const QJsonObject o = json(r);
        for (const char *key : {"application", "annualHours", "pricePerKWh", "powerUnit", "currencySymbol", "costList",
                                "savingsRows", "carbonSentence", "weightLabel", "perPoint"})
            QVERIFY2(o.contains(QLatin1String(key)), key);
        QCOMPARE(o["application"].toString(), QStringLiteral("FAN"));
        QCOMPARE(o["annualHours"].toInt(), 8760);
        QCOMPARE(o["powerUnit"].toString(), QStringLiteral("HP"));
        QCOMPARE(o["currencySymbol"].toString(), QStringLiteral("$"));
        QCOMPARE(costs(o), WorkedExampleCosts);
        QCOMPARE(savings(o), WorkedExampleSavings);
        // The JSON keeps the unrounded cost, while the text shows it rounded to "$ 22,736".
        QCOMPARE(o["costList"].toArray()[0].toObject()["annualCost"].toDouble(), 22735.704);
        QVERIFY(o["carbonSentence"].toString().endsWith(QLatin1String("Coal at 0.705 Lbs of CO2/kWh")));
        const QJsonArray hours = o["perPoint"]["hours"].toArray();
        QCOMPARE(hours.size(), 10);
        // Ten flow points. Index 4 holds 2102.4, which is 8760 × 0.24.
        QCOMPARE(hours[4].toDouble(), 2102.4);
    }

    void defaultFanText()
    {
        const Run r = cli({"estimate"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith(QLatin1String("Payback Estimation: Fan Application\n")));
        // Text mode pads its columns with spaces, and the exact spacing is part of the comparison.
        QVERIFY(r.out.contains(QLatin1String("Variable Speed Drive                    $ 22,736\n")));
        QVERIFY(r.out.contains(QLatin1String("No Speed Control                      $ 80,406         804,064"
                                             "         566,865       0.149 Years\n")));
    }

    void defaultPump()
    {
        const Run r = cli({"estimate", "--pump", "--json"});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject o = json(r);
        QCOMPARE(o["application"].toString(), QStringLiteral("PUMP"));
        // The pump defaults give the same drive and no-control figures as the fan. Throttling
        // valve takes the outlet damper's figures, and there is no inlet vane row.
        QCOMPARE(costs(o), (QStringList{"Variable Speed Drive: $ 22,736", "Throttling Valve Control: $ 75,015",
                                        "No Speed Control: $ 103,142"}));
        QCOMPARE(savings(o), (QStringList{"No Speed Control | $ 80,406 | 804,064 | 566,865 | 0.149 Years",
                                          "Throttling Valve Control | $ 52,279 | 522,788 | 368,566 | 0.230 Years"}));
    }

    void fanWithDefaultsFromAFile()
    {
        const Run r = cli({"estimate", fixture("fan_defaults.KVD"), "--json"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.err.isEmpty());
        const QJsonObject o = json(r);
        QCOMPARE(o["application"].toString(), QStringLiteral("FAN"));
        QCOMPARE(costs(o), WorkedExampleCosts);
        QCOMPARE(savings(o), WorkedExampleSavings);
        // The table is the same as for the defaults.
        const Run text = cli({"estimate", fixture("fan_defaults.KVD")});
        // The text output for the file and for no file must match byte for byte.
        QCOMPARE(text.out, cli({"estimate"}).out);
    }

    void pumpWithCustomCurve()
    {
        const Run r = cli({"estimate", fixture("pump_custom_curve.KVD"), "--json"});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject o = json(r);
        QCOMPARE(o["application"].toString(), QStringLiteral("PUMP"));
        // Four controls, cheapest first. Magnetic Coupling appears only with this file.
        QCOMPARE(costs(o), (QStringList{"Variable Speed Drive: $ 10,981", "Magnetic Coupling: $ 21,164",
                                        "Throttling Valve Control: $ 32,955", "No Speed Control: $ 43,835"}));
        // The rows come from unrounded costs, so they can differ by one from the shown figures:
        // 43,835 − 10,981 = 32,854, but the row shows 32,855.
        QCOMPARE(savings(o), (QStringList{"No Speed Control | $ 32,855 | 386,526 | 272,501 | 0.289 Years",
                                          "Throttling Valve Control | $ 21,974 | 258,523 | 182,259 | 0.432 Years",
                                          "Magnetic Coupling | $ 10,183 | 119,806 | 84,463 | 0.933 Years"}));
    }

    void kilowattsAndEuro()
    {
        const Run r = cli({"estimate", fixture("kw_euro.KVD"), "--json"});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject o = json(r);
        QCOMPARE(o["powerUnit"].toString(), QStringLiteral("kW"));
        QCOMPARE(o["currencySymbol"].toString(), QString::fromUtf8("€"));
        QCOMPARE(o["weightLabel"].toString(), QStringLiteral("(Kg)"));
        // Euro values: 782,416 kWh × 0.202 Kg/kWh gives the 158,048 in the CO2 cell.
        QCOMPARE(costs(o).last(), QString::fromUtf8("No Speed Control: € 125,469"));
        QCOMPARE(savings(o).first(),
                 QString::fromUtf8("No Speed Control | € 97,802 | 782,416 | 158,048 | 0.184 Years"));
        QVERIFY(o["carbonSentence"].toString().endsWith(QLatin1String("Natural Gas at 0.202 Kg of CO2/kWh")));
    }

    void yearlyIncentive()
    {
        // 20 per HP on 150 HP every year: payback 12000 / (80,406 + 3000).
        const Run r = cli({"estimate", fixture("yearly_incentive.KVD"), "--json"});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject o = json(r);
        // The drive price is spread over savings plus the 3000 yearly incentive: 12000 / 83,406
        // gives 0.144, and 12000 / 55,279 gives 0.217. At 0.100 Lbs/kWh the CO2 cells equal a
        // tenth of the energy.
        QCOMPARE(savings(o), (QStringList{"No Speed Control | $ 80,406 | 804,064 | 80,406 | 0.144 Years",
                                          "Outlet Damper Control | $ 52,279 | 522,788 | 52,279 | 0.217 Years",
                                          "Inlet Vane Control | $ 33,426 | 334,264 | 33,426 | 0.329 Years"}));
        QVERIFY(o["carbonSentence"].toString().endsWith(QLatin1String("Hydro at 0.100 Lbs of CO2/kWh")));
    }

    void handwrittenFile()
    {
        const Run r = cli({"estimate", fixture("handwritten.KVD")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.err.isEmpty());
        // The file sets its own hours, price, currency and power unit, and the header line echoes
        // them.
        QVERIFY(r.out.contains(QLatin1String("Annual hours: 4000   Price per kWh: kr 0.95   Power unit: kW\n")));
        QVERIFY(r.out.contains(QLatin1String("No Speed Control                      kr 120,000\n")));
    }

    void sameFiguresWhateverTheSettings()
    {
        // The settings of the user running it are never read: an empty home and config folder change nothing.
        QTemporaryDir home;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A fixed locale, with HOME and XDG_CONFIG_HOME both pointing at an empty temporary
        // folder.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        p.setProcessEnvironment(env);
        // Starts the program directly instead of through RunCli, so that this environment applies.
        p.start(QStringLiteral(KELVADRA_CLI), {"estimate", fixture("kw_euro.KVD")});
        QVERIFY(p.waitForFinished(60000));
        // Output must equal a normal run's output on the same file.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), cli({"estimate", fixture("kw_euro.KVD")}).out);
        // The folder stays empty, so nothing was written in the settings locations either.
        QVERIFY(QDir(home.path()).isEmpty());
    }

    void messagesGoToStandardError()
    {
        // OK answers every question, so a file with a bad line is still estimated.
        const Run r = cli({"estimate", fixture("value_out_of_range.KVD")});
        QCOMPARE(r.exitCode, 0);
        // The out-of-range value gives two error lines, yet the exit code stays 0.
        QCOMPARE(r.err, QStringLiteral("error: Parameter A1-05 out of range!\n"
                                       "error: Parameter A1-05 does not match!\n"));
        const Run twice = cli({"estimate", fixture("malformed_value.KVD")});
        QCOMPARE(twice.exitCode, 0);
        // The same line-11 warning appears twice. The whole stderr is compared, so the count
        // matters.
        QCOMPARE(twice.err, QStringLiteral("warning: Error in line : 11!\nwarning: Error in line : 11!\n"));
    }

    // A batch must not slip a project read with defaults past unnoticed: --strict refuses any project whose
    // reading gave a message, in every command, and writes nothing for it.
    void strict_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("estimate") << "estimate";
        QTest::newRow("chart") << "chart";
        QTest::newRow("report") << "report";
    }

    void strict()
    {
        QFETCH(QString, command);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out"));
        // Chart and report need a data kind or format and an output path. Outputs go under the
        // temporary dir as out.svg or out.pdf.
        auto run = [&](const char *project, bool strict) {
            QStringList args{command, fixture(project)};
            if (command == u"chart")
                args << "--data"
                     << "cost"
                     << "--output" << out + ".svg";
            if (command == u"report")
                args << "--format"
                     << "pdf"
                     << "--output" << out + ".pdf";
            if (strict)
                args << "--strict";
            return cli(args);
        };
        const Run lenient = run("malformed_value.KVD", false);
        QCOMPARE(lenient.exitCode, 0);
        QVERIFY(lenient.err.contains(QLatin1String("warning: Error in line : 11!")));
        // Without --strict the project still gives output: stdout for estimate, a file for chart
        // and report.
        QVERIFY(command == u"estimate" ? !lenient.out.isEmpty() : !QDir(dir.path()).isEmpty());
        // Empties and recreates the folder, so the strict runs can be shown to write nothing.
        QVERIFY(QDir(dir.path()).removeRecursively() && QDir().mkpath(dir.path()));

        for (const char *project : {"malformed_value.KVD", "value_out_of_range.KVD"}) {
            const Run refused = run(project, true);
            // Status 1, not the usage status 2.
            QCOMPARE(refused.exitCode, 1);
            QVERIFY(refused.out.isEmpty());
            // The refusal is the last line on stderr and quotes the project path as it was passed.
            QVERIFY2(refused.err.endsWith(
                         QStringLiteral("error: %1: not read cleanly, refused with --strict\n").arg(fixture(project))),
                     qPrintable(refused.err));
            QVERIFY(QDir(dir.path()).isEmpty());
        }
        // A clean project passes.
        QCOMPARE(run("fan_defaults.KVD", true).exitCode, 0);
    }

    void rejectedFile()
    {
        const Run r = cli({"estimate", fixture("missing_power.KVD"), "--json"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        // The whole stderr is exactly this one line.
        QCOMPARE(r.err, QStringLiteral("error: Power Mode Information is Missing! Unable to load this file.\n"));
        const Run cooling = cli({"estimate", fixture("cooling_tower.KVD")});
        QCOMPARE(cooling.exitCode, 1);
        // Only the error prefix is checked for this file.
        QVERIFY(cooling.err.startsWith(QLatin1String("error: ")));
    }

    // --set is checked before any file is read: an unknown key or a value out of range ends with the usage status.
    void setOptionErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        const QString file = fixture("fan_defaults.KVD");
        // "system.static" is not a known key, while system.static_fraction below is.
        QTest::newRow("estimate, unknown key") << QStringList{"estimate", file, "--set", "system.static=0.4"}
                                               << "error: --set: unknown setting \"system.static\"\n";
        // The --set=KEY=VALUE form is also parsed; this value lies outside 0 to 0.95.
        QTest::newRow("estimate without file, out of range")
            << QStringList{"estimate", "--set=system.static_fraction=0.99"}
            << "error: --set: system.static_fraction=0.99 is out of range: 0 to 0.95\n";
        // --set given last, with no value after it.
        QTest::newRow("estimate, no value") << QStringList{"estimate", "--set"} << "error: --set needs KEY=VALUE\n";
        QTest::newRow("chart") << QStringList{"chart",    file,    "--data", "cost",
                                              "--output", "x.svg", "--set",  "model=cube"}
                               << "error: --set: model=cube is out of range: classic or realistic\n";
        QTest::newRow("report") << QStringList{"report",   file,    "--format", "pdf",
                                               "--output", "x.pdf", "--set",    "duty.nothing=1"}
                                << "error: --set: unknown setting \"duty.nothing\"\n";
    }

    void setOptionErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        const Run r = cli(args);
        // Exits with the usage status, and stderr carries both the error and the usage.
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(error), qPrintable(r.err));
        QVERIFY(r.err.contains(QLatin1String("usage: kelvadra-cli")));
    }

    // A file's extension block is read with the project; a bad value is a warning and --set overrides it.
    void extensionBlock()
    {
        const Run r = cli({"estimate", fixture("extension_block.KVD"), "--json"});
        QCOMPARE(r.exitCode, 0);
        // 9 lies outside 1.05 to 2.5, so the default 1.25 is used, and the costs still match the
        // worked example.
        QCOMPARE(r.err, QStringLiteral("warning: The project's setting system.shutoff_ratio=9 is not valid (allowed: "
                                       "1.05 to 2.5); the default 1.25 is used.\n"));
        QCOMPARE(costs(json(r)), WorkedExampleCosts);
        const Run set = cli({"estimate", fixture("extension_block.KVD"), "--set", "system.shutoff_ratio=1.5", "--set",
                             "model=classic"});
        QCOMPARE(set.exitCode, 0);
        // With the ratio set to 1.5 and the classic model, the drive cost stays $ 22,736.
        QVERIFY(set.out.contains(QLatin1String("Variable Speed Drive                    $ 22,736\n")));
    }

    // The realistic model adds its own object; the top-level figures stay the estimate's.
    void realisticObject()
    {
        // The default run has no realistic object.
        QVERIFY(!json(cli({"estimate", "--json"})).contains(QLatin1String("realistic")));
        const Run r =
            cli({"estimate", "--pump", "--json", "--set", "model=realistic", "--set", "system.static_fraction=0.4"});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject o = json(r);
        // The top-level savings stay the estimate's, the same as the pump defaults.
        QCOMPARE(savings(o).first(), QStringLiteral("No Speed Control | $ 80,406 | 804,064 | 566,865 | 0.149 Years"));
        const QJsonObject real = o["realistic"].toObject();
        const QJsonObject inputs = real["inputs"].toObject();
        // QJsonObject keeps its keys sorted, so the expected list is alphabetical. Settings that
        // were not given still appear, for example shutoff_ratio at its default of 1.25.
        QCOMPARE(inputs.keys(), (QStringList{"drive.losses", "drive.part_load", "model", "motor.fixed_loss_share",
                                             "motor.part_load", "system.shutoff_ratio", "system.static_fraction"}));
        QCOMPARE(inputs["system.static_fraction"].toDouble(), 0.4);
        QCOMPARE(inputs["system.shutoff_ratio"].toDouble(), 1.25);
        QCOMPARE(inputs["drive.losses"].toArray().size(), 8);
        const QJsonObject perPoint = real["perPoint"].toObject();
        for (const char *key : {"speed", "shaftFraction", "motorEfficiency", "driveLoss", "inputPower", "flag"})
            QVERIFY2(perPoint[QLatin1String(key)].toArray().size() == 10, key);
        // Ten points per list. Index 5 runs at speed 0.7, index 7 is flagged recirculation, and
        // index 0 has an empty flag.
        QCOMPARE(perPoint["speed"].toArray()[5].toDouble(), 0.7);
        QCOMPARE(perPoint["flag"].toArray()[7].toString(), QStringLiteral("recirculation"));
        QCOMPARE(perPoint["flag"].toArray()[0].toString(), QString());
        // Same shape as the top-level lists; the drive costs more, so it saves less against the valve.
        QCOMPARE(costs(real).size(), 3);
        QCOMPARE(costs(real).last(), QStringLiteral("No Speed Control: $ 103,142"));
        const QStringList rows = savings(real);
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows[1].startsWith(QLatin1String("Throttling Valve Control | $ ")));
        // Row 1 is the throttling valve. Its realistic saving must be lower than the estimate's.
        QVERIFY(real["savingsRows"][1]["costSavings"].toDouble() < o["savingsRows"][1]["costSavings"].toDouble());
        // Text mode prints the realistic results under their own heading.
        QVERIFY(cli({"estimate", "--pump", "--set", "model=realistic"})
                    .out.contains(QLatin1String("Realistic savings (system curve and part-load losses):\n")));
    }

    void missingFile()
    {
        const Run r = cli({"estimate", fixture("no-such-project.KVD")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        // The exit status is 1 even though the message is a warning, and it quotes only the file
        // name.
        QCOMPARE(r.err, QStringLiteral("warning: Could not open \"no-such-project.KVD\": No such file or directory\n"));
    }
};

// Uses the GUI-less main, because these tests only run processes and read text and JSON.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
