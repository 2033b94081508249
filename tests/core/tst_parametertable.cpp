/*
 * Checks ParameterTable, which holds numbered parameter records with prefix, tag, limits, step,
 * decimals and edit type. DefineAllParameters must fill 78 records with no message.
 * DefineParameter must reject a faulty definition by showing one error through the prompter and
 * throwing FatalError. keyed finds records by prefix letter, digit and tag. ScriptedPrompter
 * records each message so the tests can assert on its text, icon and buttons.
 */
#include "ScriptedPrompter.h"
#include "core/params/ParameterControls.h"
#include "core/params/ParameterTable.h"

#include <QTest>

class TestParameterTable : public QObject
{
    Q_OBJECT

private slots:
    void allParametersDefineQuietly()
    {
        ScriptedPrompter prompter;
        ParameterTable table(prompter);
        table.DefineAllParameters();
        // Each of the 78 records has Number and Tag equal to its index and prefix A1, has Min
        // below Max and a default inside the range, and has a control name.
        QCOMPARE(table.ParameterCount(), 78);
        QVERIFY(prompter.messages.isEmpty());
        for (int k = 1; k <= 78; ++k) {
            QCOMPARE(int(table[k].Number), k);
            QCOMPARE(int(table[k].Tag), k);
            QCOMPARE(table[k].prefixText(), QStringLiteral("A1"));
            QVERIFY(table[k].Min < table[k].Max);
            QVERIFY(table[k].Value >= table[k].Min && table[k].Value <= table[k].Max);
            QVERIFY2(!ParameterControlName(k).isEmpty(), qPrintable(QString::number(k)));
        }
    }

    void definitions_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("editType");
        QTest::addColumn<QString>("control");
        // Columns are number, default, min, max, decimals, edit type and control name; "custom 1
        // use" is the only row with edit type 1.
        QTest::newRow("hours") << 1 << 24.0 << 1.0 << 24.0 << 0 << 0 << "A101";
        QTest::newRow("price") << 4 << 10.0 << 0.0 << 100.0 << 2 << 0 << "A104";
        QTest::newRow("motor power") << 5 << 150.0 << 0.2 << 5000.0 << 1 << 0 << "A105";
        QTest::newRow("vfd cost") << 9 << 12000.0 << 0.0 << 1000000.0 << 0 << 0 << "A109";
        QTest::newRow("duty 10%") << 19 << 0.0 << 0.0 << 100.0 << 0 << 0 << "A119";
        QTest::newRow("vfd efficiency") << 20 << 0.97 << 0.0 << 1.0 << 3 << 0 << "VFDE100";
        QTest::newRow("damper 90%") << 22 << 0.7683 << 0.0 << 1.0 << 3 << 0 << "DE90";
        QTest::newRow("vane 10%") << 40 << 0.0104 << 0.0 << 1.0 << 3 << 0 << "IVE10";
        QTest::newRow("valve 100%") << 41 << 1.0 << 0.0 << 1.0 << 3 << 0 << "VAE100";
        QTest::newRow("custom 2 10%") << 70 << 1.0 << 0.0 << 1.0 << 3 << 0 << "C2E10";
        QTest::newRow("custom 1 use") << 71 << 0.0 << 0.0 << 1.0 << 0 << 1 << "CST01";
        QTest::newRow("incentive kind") << 73 << 1.0 << 0.0 << 1.0 << 0 << 0 << "A173";
        QTest::newRow("user fuel") << 74 << 1.0 << 0.0 << 100.0 << 3 << 0 << "CFPLBS";
        QTest::newRow("carbon flag") << 75 << 0.0 << 0.0 << 1.0 << 0 << 0 << "A175";
        QTest::newRow("gas") << 77 << 0.419 << 0.0 << 100.0 << 3 << 0 << "CFPLBS2";
        // Oil differs from its neighbours: 2 decimals and a maximum of 1000.
        QTest::newRow("oil") << 78 << 0.55 << 0.0 << 1000.0 << 2 << 0 << "CFPLBS3";
    }
    void definitions()
    {
        QFETCH(int, number);
        QFETCH(double, value);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, decimals);
        QFETCH(int, editType);
        QFETCH(QString, control);
        ScriptedPrompter prompter;
        ParameterTable table(prompter);
        table.DefineAllParameters();
        const ParameterRecord &r = table[number];
        // The record fields are float, so each expected double is cast to float first; 0.97 as a
        // double would not equal the stored float.
        QCOMPARE(r.Value, float(value));
        QCOMPARE(r.Min, float(min));
        QCOMPARE(r.Max, float(max));
        QCOMPARE(r.decimals(), decimals);
        QCOMPARE(int(r.EditType), editType);
        QCOMPARE(ParameterControlName(r.Tag), control);
    }

    // The defaults of numbers 10 through 19 must sum to exactly 100; number 19 contributes 0.
    void dutyDefaultsTotal100()
    {
        ScriptedPrompter prompter;
        ParameterTable table(prompter);
        table.DefineAllParameters();
        double total = 0;
        for (int k = 10; k <= 19; ++k)
            total += table.value(k);
        QCOMPARE(total, 100.0);
    }

    void faultyDefinitionEndsTheProgram_data()
    {
        QTest::addColumn<double>("dflt");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("editType");
        QTest::addColumn<QString>("message");
        // Every row defines number 5, whose number appears at the end of each message; min equal
        // to max fails the same way as min above max.
        QTest::newRow("min equals max") << 10.0 << 10.0 << 10.0 << 1.0 << 0
                                        << "PARAMETER LIST ERROR MIN>=MAX LIST NO. :5";
        QTest::newRow("min above max") << 10.0 << 20.0 << 10.0 << 1.0 << 0
                                       << "PARAMETER LIST ERROR MIN>=MAX LIST NO. :5";
        // A step of 0 reports the zero step, not the step below 1.
        QTest::newRow("step zero") << 1.0 << 0.0 << 10.0 << 0.0 << 0 << "RANGE STEP LIST ERROR LIST NO. :5";
        // A step above 0 but below 1 gets its own message, different from the zero-step one.
        QTest::newRow("step half") << 1.0 << 0.0 << 10.0 << 0.5 << 0 << "RANGE STEP LIST ERROR LIST < 1 NO. :5";
        QTest::newRow("default below") << -1.0 << 0.0 << 10.0 << 1.0 << 0 << "DEFAULT not in Range LIST NO :5";
        QTest::newRow("default above") << 11.0 << 0.0 << 10.0 << 1.0 << 0 << "DEFAULT not in Range LIST NO :5";
        // Only edit types 0 and 1 are accepted, so 2 is refused.
        QTest::newRow("edit type") << 1.0 << 0.0 << 10.0 << 1.0 << 2 << "EDIT TYPE is not 0/1 LIST NO :5";
    }
    void faultyDefinitionEndsTheProgram()
    {
        QFETCH(double, dflt);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, step);
        QFETCH(int, editType);
        QFETCH(QString, message);
        ScriptedPrompter prompter;
        ParameterTable table(prompter);
        QVERIFY_THROWS_EXCEPTION(FatalError,
                                 table.DefineParameter(5, 'A', '1', 5, {}, {}, dflt, min, max, step, editType));
        // Exactly one message is shown before the throw, with the error icon and only an OK
        // button.
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0].text, message);
        QCOMPARE(prompter.messages[0].icon, MsgIcon::Error);
        QCOMPARE(prompter.messages[0].buttons, MsgButtons::Ok);
    }

    // The range is inclusive: a default equal to min, and one equal to max, are both accepted with
    // no message.
    void limitsThemselvesAreAccepted()
    {
        ScriptedPrompter prompter;
        ParameterTable table(prompter);
        table.DefineParameter(1, 'A', '1', 1, {}, {}, 0, 0, 10, 1, 0);
        table.DefineParameter(2, 'A', '1', 2, {}, {}, 10, 0, 10, 1, 0);
        QCOMPARE(table.ParameterCount(), 2);
        QVERIFY(prompter.messages.isEmpty());
    }

    // The caption is cut to 38 characters and the unit to 10, and a step of 10 over a 0 to 10
    // range is accepted.
    void captionAndUnitAreCut()
    {
        ScriptedPrompter prompter;
        ParameterTable table(prompter);
        table.DefineParameter(1, 'B', '2', 7, QString(50, u'c'), QString(20, u'u'), 1, 0, 10, 10, 0);
        QCOMPARE(table[1].Caption.size(), 38);
        QCOMPARE(table[1].Unit.size(), 10);
        QCOMPARE(table[1].prefixText(), QStringLiteral("B2"));
        QCOMPARE(int(table[1].Tag), 7);
    }

    // A file line finds every parameter with its prefix and tag, in number order, also after one is defined anew.
    void parametersByPrefixAndTag()
    {
        ScriptedPrompter prompter;
        ParameterTable table(prompter);
        table.DefineParameter(3, 'A', '1', 5, {}, {}, 0, 0, 1, 1, 0);
        table.DefineParameter(1, 'A', '1', 5, {}, {}, 0, 0, 1, 1, 0);
        table.DefineParameter(2, 'B', '1', 5, {}, {}, 0, 0, 1, 1, 0);
        table.DefineParameter(4, 'A', '2', 5, {}, {}, 0, 0, 1, 1, 0);
        // Collects the numbers of the records that keyed returns for one prefix and tag, in the
        // order returned.
        auto numbers = [&table](char letter, char digit, int tag) {
            QList<int> n;
            for (const ParameterKey &k : table.keyed(letter, digit, tag))
                n << k.number;
            return n;
        };
        // Numbers 3 and 1 were defined in that order yet come back as 1, 3, so results follow
        // number order.
        QCOMPARE(numbers('A', '1', 5), (QList<int>{1, 3}));
        QCOMPARE(numbers('B', '1', 5), QList<int>{2});
        QCOMPARE(numbers('A', '2', 5), QList<int>{4});
        QCOMPARE(numbers('A', '1', 6), QList<int>{});
        // A tag that differs from 5 only above the low 16 bits matches nothing.
        QCOMPARE(numbers('A', '1', 5 + 0x10000), QList<int>{});
        // Defining number 1 again replaces its record, so it moves from the tag 5 list to the tag
        // 6 list.
        table.DefineParameter(1, 'A', '1', 6, {}, {}, 0, 0, 1, 1, 0);
        QCOMPARE(numbers('A', '1', 5), QList<int>{3});
        QCOMPARE(numbers('A', '1', 6), QList<int>{1});
    }

    void the301stDefinitionEndsTheProgram()
    {
        ScriptedPrompter prompter;
        ParameterTable table(prompter);
        for (int k = 1; k <= 300; ++k)
            table.DefineParameter(k, 'A', '1', k, {}, {}, 0, 0, 1, 1, 0);
        QVERIFY(prompter.messages.isEmpty());
        // The 301st call is refused even though it reuses number 300, and the count stays at 300.
        QVERIFY_THROWS_EXCEPTION(FatalError, table.DefineParameter(300, 'A', '1', 1, {}, {}, 0, 0, 1, 1, 0));
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Maximum number of parameters exceeded!")});
        QCOMPARE(table.ParameterCount(), 300);
    }
};

QTEST_GUILESS_MAIN(TestParameterTable)
#include "tst_parametertable.moc"
