/*
 * Checks the number text helpers: FormatGrouped writes a value with a set number of decimals and a
 * separator pair, ParseNumber reads such text back, RoundHalfAway gives the number that the text
 * shows, and ChooseSeparators picks the pair from a locale. Most checks are data rows fetched with
 * QFETCH and run under both separator orders. The round-trip test ties formatting to parsing
 * through RoundHalfAway. A seeded random test checks that PlainDecimalText matches
 * PlainDecimalTextBy18Digits and that the exact text parses to the RoundHalfAway result.
 */
#include "core/params/NumberText.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>

class TestNumberText : public QObject
{
    Q_OBJECT

private:
    // The decimal mark comes first and the thousands mark second, as the rows show: 12000 at 2
    // decimals becomes "12,000.00" here and "12.000,00" under commaDot.
    static Separators dotComma() { return Separators{u'.', u','}; }
    static Separators commaDot() { return Separators{u',', u'.'}; }

private slots:
    void formatGrouped_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("dotComma");
        QTest::addColumn<QString>("commaDot");
        // Each row gives the expected text under both separator pairs; 22735.70 at 0 decimals
        // rounds to 22736 and takes one thousands mark.
        QTest::newRow("cost") << 0 << 22735.70 << "22,736"
                              << "22.736";
        QTest::newRow("vfd price") << 2 << 12000.0 << "12,000.00"
                                   << "12.000,00";
        QTest::newRow("payback") << 3 << 0.149 << "0.149"
                                 << "0,149";
        QTest::newRow("negative") << 2 << -1234.5 << "-1,234.50"
                                  << "-1.234,50";
        // At most three thousands marks are written, so digits above the third group stay
        // unbroken: 1234567890123 becomes "1234,567,890,123".
        QTest::newRow("three groups only") << 0 << 1234567890123.0 << "1234,567,890,123"
                                           << "1234.567.890.123";
        QTest::newRow("millions") << 0 << 1234567.0 << "1,234,567"
                                  << "1.234.567";
        QTest::newRow("ten as price") << 2 << 10.0 << "10.00"
                                      << "10,00";
        // Half away from zero on the 18-digit text, not on the binary value's bankers' rounding.
        QTest::newRow("half up") << 2 << 0.125 << "0.13"
                                 << "0,13";
        // The double nearest 2.675 lies just below it, so its 18-digit text begins 2.674999… and
        // rounds down, while 0.125 is exact and rounds up.
        QTest::newRow("just below half") << 2 << 2.675 << "2.67"
                                         << "2,67";
        QTest::newRow("half at zero decimals") << 0 << 2.5 << "3"
                                               << "3";
        QTest::newRow("negative half") << 0 << -2.5 << "-3"
                                       << "-3";
        // A value that rounds to zero shows no sign.
        QTest::newRow("negative to zero") << 0 << -0.4 << "0"
                                          << "0";
        // -0.004 rounds to zero at 2 decimals, so no minus sign is written; -0.0 in the next row
        // behaves the same way.
        QTest::newRow("negative to zero, decimals") << 2 << -0.004 << "0.00"
                                                    << "0,00";
        QTest::newRow("negative zero") << 1 << -0.0 << "0.0"
                                       << "0,0";
        QTest::newRow("negative just past half") << 0 << -0.5 << "-1"
                                                 << "-1";
        // Groups are decided on the unrounded value.
        QTest::newRow("rounds up to 1000") << 2 << 999.996 << "1000.00"
                                           << "1000,00";
        // 999.6 is below 1000 before rounding, so "1000" gets no mark, while an exact 1000.0 gets
        // "1,000".
        QTest::newRow("rounds up to 1000 whole") << 0 << 999.6 << "1000"
                                                 << "1000";
        QTest::newRow("exactly 1000") << 0 << 1000.0 << "1,000"
                                      << "1.000";
        QTest::newRow("zero") << 3 << 0.0 << "0.000"
                              << "0,000";
        QTest::newRow("tiny") << 2 << 0.004 << "0.00"
                              << "0,00";
        // At 1 decimal, 9.96 becomes 9.9 plus a carry of 0.1, which runs through both nines and
        // adds a whole digit: "10.0".
        QTest::newRow("carry through nines") << 1 << 9.96 << "10.0"
                                             << "10,0";
        QTest::newRow("four decimals") << 4 << 1.23456 << "1.2346"
                                       << "1,2346";
        // 1e20 uses the same three-group limit and prints in full with no exponent.
        QTest::newRow("huge has no exponent") << 0 << 1e20 << "100000000000,000,000,000"
                                              << "100000000000.000.000.000";
        QTest::newRow("small has no exponent") << 3 << 1e-10 << "0.000"
                                               << "0,000";
    }
    // Every row is checked under both separator pairs against its two expected columns.
    void formatGrouped()
    {
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(QString, dotComma);
        QFETCH(QString, commaDot);
        QCOMPARE(FormatGrouped(decimals, value, TestNumberText::dotComma()), dotComma);
        QCOMPARE(FormatGrouped(decimals, value, TestNumberText::commaDot()), commaDot);
    }

    // Only checks that infinities and NaN never produce "inf" or "nan" in any letter case; it does
    // not fix what text is shown instead.
    void nonFiniteNeverShows()
    {
        for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
            const QString text = FormatGrouped(0, v, dotComma()).toLower();
            QVERIFY2(!text.contains(u"inf") && !text.contains(u"nan"), qPrintable(text));
        }
    }

    // The value column is the result expected even when ok is false, because failed input still
    // yields the longest leading number.
    void parseNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("commaDecimal");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty") << "" << false << 0.0 << false;
        QTest::newRow("grouped") << "12,000" << false << 12000.0 << true;
        QTest::newRow("grouped decimal") << "1,234.56" << false << 1234.56 << true;
        QTest::newRow("comma locale") << "1.500,5" << true << 1500.5 << true;
        QTest::newRow("comma locale grouped") << "12.000,00" << true << 12000.0 << true;
        QTest::newRow("negative") << "-1,234.50" << false << -1234.5 << true;
        QTest::newRow("exponent") << "1.5e3" << false << 1500.0 << true;
        QTest::newRow("leading point") << ".5" << false << 0.5 << true;
        QTest::newRow("trailing point") << "5." << false << 5.0 << true;
        // Pasted text reads as its longest leading number.
        QTest::newRow("letters after") << "12abc" << false << 12.0 << false;
        QTest::newRow("two points") << "1.2.3" << false << 1.2 << false;
        QTest::newRow("letters only") << "abc" << false << 0.0 << false;
        QTest::newRow("inner blank") << "1 2" << false << 1.0 << false;
        QTest::newRow("dangling exponent") << "5e" << false << 5.0 << false;
        // An exponent past the double range gives the largest finite double and still counts as
        // parsed.
        QTest::newRow("out of range stays finite") << "1e999" << false << std::numeric_limits<double>::max() << true;
    }
    void parseNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, commaDecimal);
        QFETCH(double, value);
        QFETCH(bool, ok);
        // The flag starts at the opposite of the expected result, so the test fails if ParseNumber
        // never writes it.
        bool parsed = !ok;
        QCOMPARE(ParseNumber(text, commaDecimal ? commaDot() : dotComma(), &parsed), value);
        QCOMPARE(parsed, ok);
    }

    // Text written at 2 decimals must parse back to the rounded value: 1234567.891 gives
    // "1,234,567.89" and then 1234567.89, under both separator pairs.
    void formatThenParseRoundTrips()
    {
        for (const Separators &seps : {dotComma(), commaDot()}) {
            for (double v : {0.0, 0.97, 12000.0, 1234567.891, -42.5, 999999999.99}) {
                const QString text = FormatGrouped(2, v, seps);
                QCOMPARE(ParseNumber(text, seps), RoundHalfAway(v, 2));
            }
        }
    }

    // A fixed seed makes the 200000 cases the same on every run; decimals cycle through 0 to 4 and
    // the four value kinds take turns.
    void shortcutAgreesWithTheDigitRule()
    {
        QRandomGenerator rng(20261212);
        for (int i = 0; i < 200000; ++i) {
            const int decimals = i % 5;
            double v;
            switch (i % 4) {
            case 0: // anywhere
                v = rng.generateDouble() * std::pow(10.0, rng.bounded(-3, 12));
                break;
            case 1: // on an exact half of the last decimal, where the rule matters
                // (n + 0.5) / 10^d lands on or beside a half of the last shown decimal, e.g. n =
                // 12, d = 1 gives 1.25.
                v = (rng.bounded(1000000) + 0.5) / std::pow(10.0, decimals);
                break;
            case 2: // a hair beside a half
                // Since i % 4 is 2 here, i % 8 is 2 or 6, so the cases take turns stepping one
                // double toward zero and one double away from it.
                v = std::nextafter((rng.bounded(1000000) + 0.5) / std::pow(10.0, decimals), i % 8 < 4 ? 0.0 : 1e300);
                break;
            default: // what cost rates look like
                v = rng.generateDouble() * 150 * 0.7457 * 0.1 / 0.9215;
                break;
            }
            const QString fast = PlainDecimalText(v, decimals);
            const QString exact = PlainDecimalTextBy18Digits(v, decimals);
            if (fast != exact)
                QFAIL(qPrintable(
                    QStringLiteral("%1 at %2 decimals: %3 != %4").arg(v, 0, 'g', 17).arg(decimals).arg(fast, exact)));
            // The rounded number must equal the exact text read back with default-constructed
            // separators, so the number and its text always agree.
            QCOMPARE(RoundHalfAway(v, decimals), ParseNumber(exact, Separators{}));
        }
    }

    // Empty text gives 0, grouping marks are accepted, 2.5 rounds half away to 3, and 1e30 is
    // capped at 2000000000.
    void wholeNumbers()
    {
        QCOMPARE(ParseWholeNumber(QStringLiteral("24"), dotComma()), 24);
        QCOMPARE(ParseWholeNumber(QString(), dotComma()), 0);
        QCOMPARE(ParseWholeNumber(QStringLiteral("1,000"), dotComma()), 1000);
        QCOMPARE(ParseWholeNumber(QStringLiteral("2.5"), dotComma()), 3);
        QCOMPARE(ParseWholeNumber(QStringLiteral("1e30"), dotComma()), 2000000000);
    }

    // Each result must equal the literal of the shown text exactly; -0.125 goes away from zero to
    // -0.13, and 0.0049 drops to 0.
    void roundHalfAwayGivesTheShownNumber()
    {
        QCOMPARE(RoundHalfAway(12.138, 2), 12.14);
        QCOMPARE(RoundHalfAway(0.005, 2), 0.01);
        QCOMPARE(RoundHalfAway(0.0049, 2), 0.0);
        QCOMPARE(RoundHalfAway(-0.125, 2), -0.13);
        QCOMPARE(RoundHalfAway(1.0104, 3), 1.010);
    }

    // Locales supply their own marks; when the two given marks are the same character, the result
    // is a decimal point and a thousands comma.
    void separatorsFromLocale()
    {
        const Separators german = ChooseSeparators(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(german.decimal, QChar(u','));
        QCOMPARE(german.thousand, QChar(u'.'));
        const Separators english = ChooseSeparators(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(english.decimal, QChar(u'.'));
        QCOMPARE(english.thousand, QChar(u','));
        const Separators same = ChooseSeparators(u',', u',');
        QCOMPARE(same.decimal, QChar(u'.'));
        QCOMPARE(same.thousand, QChar(u','));
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
