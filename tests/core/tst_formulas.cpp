/*
 * Runs the formula sheet's sections end to end and checks the results. Each check builds a
 * FormulaScreen of field texts and list positions with ScreenOf, then passes it to RunSection with
 * a FormulaSheet, a unit set and Separators. It then compares the exact result text, the slip
 * warning or the values the sheet kept. Fields are looked up through FieldName, so data rows spell
 * inputs the way the window labels them. Other checks cover the pole rule, the per-field input
 * guards, which three-phase inputs each choice reads, and parsing and formatting with swapped
 * separators.
 */
#include "core/formulas/FormulaMath.h"
#include "core/formulas/FormulaSheet.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <set>

// Registers FormulaSection with Qt's meta-type system so that data columns can hold it and QFETCH
// can read it back; the addColumn<FormulaSection> calls need this.
Q_DECLARE_METATYPE(FormulaSection)

namespace {

// Only the exact name "TFM2" selects metric units; any other string, a typo included, gets the
// English units.
const FormulaUnits &UnitsNamed(const QString &name)
{
    return name == u"TFM2" ? MetricFormulaUnits() : EnglishFormulaUnits();
}

// Compares the name with each field's FieldName in turn, so the search cost grows with
// FormulaFieldCount. That is harmless at test scale.
FormulaField FieldNamed(const QString &name)
{
    for (int i = 0; i < FormulaFieldCount; ++i) {
        if (name == QLatin1String(FieldName(static_cast<FormulaField>(i))))
            return static_cast<FormulaField>(i);
    }
    // qFatal ends the whole run, so a misspelled field in a data row stops at once instead of
    // quietly testing some other field.
    qFatal("no field %s", qPrintable(name));
}

// "F1=10000" … as the window shows them; fields not named show "0.00".
FormulaScreen ScreenOf(const QStringList &inputs, int listPosition)
{
    FormulaScreen screen;
    // Every field starts as the text "0.00", so a row lists only the inputs it sets; the "fan all
    // zero" row passes none.
    screen.text.fill(QStringLiteral("0.00"));
    for (const QString &input : inputs)
        screen[FieldNamed(input.section(u'=', 0, 0))] = input.section(u'=', 1);
    // One position serves the fan list, the pump list and the three-phase choice alike, because a
    // row runs one section; the lists check sets them apart where they must differ.
    screen.fanPressure = screen.pumpPressure = screen.threePhase = listPosition;
    return screen;
}

} // namespace

// In Qt Test each private slot is a test function, and a slot ending in _data fills the row table
// that its namesake runs once per row.
class TestFormulas : public QObject
{
    Q_OBJECT

private slots:
    // Every field belongs to exactly one section, and the window writes them in the order of the names.
    void sectionsCoverEveryField()
    {
        // A field met twice makes insert's second member false, and the failure message names that
        // field.
        std::set<FormulaField> seen;
        for (int s = 0; s < FormulaSectionCount; ++s) {
            for (FormulaField f : SectionFields(static_cast<FormulaSection>(s))) {
                QVERIFY2(seen.insert(f).second, FieldName(f));
                // SectionOf must agree with SectionFields, so the field-to-section lookup and the
                // section-to-fields lists cannot drift apart.
                QCOMPARE(SectionOf(f), static_cast<FormulaSection>(s));
            }
        }
        // No duplicates and a count equal to FormulaFieldCount together mean every field turned up
        // in some section.
        QCOMPARE(int(seen.size()), FormulaFieldCount);
        // Spot checks that FieldName gives the bare enumerator text, which FieldNamed and every
        // data row below depend on.
        QCOMPARE(QLatin1String(FieldName(FormulaField::F1)), QLatin1String("F1"));
        QCOMPARE(QLatin1String(FieldName(FormulaField::EFF5)), QLatin1String("EFF5"));
        // Duplicates collapse in the set, so its size reaches FormulaSectionCount only if
        // ShowOrder holds that many different sections.
        std::set<FormulaSection> shown(ShowOrder.begin(), ShowOrder.end());
        QCOMPARE(int(shown.size()), FormulaSectionCount);
    }

    // Columns: the window name that picks the units, the section to run, the inputs as typed, the
    // list position, the exact result text, and whether the slip warning is raised.
    void results_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<FormulaSection>("section");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("list"); // the section's list position, where it has one
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warning");

        using S = FormulaSection;
        // Wraps QTest::newRow so that each row is one call. warning defaults to false, so only the
        // row that expects the slip warning passes true.
        const auto row = [](const char *name, const char *window, S section, const QStringList &inputs, int list,
                            const char *shown, bool warning = false) {
            QTest::newRow(name) << QString::fromLatin1(window) << section << inputs << list << QString::fromUtf8(shown)
                                << warning;
        };
        // Power, English units: a blank of the label and the blank the unit text starts with.
        row("fan in. wg.", "TFM", S::Fan, {"F1=10000", "FANPRESS=2", "FANEFF1=0.65"}, 2, "4.84  HP");
        row("fan PSFt", "TFM", S::Fan, {"F1=1000", "FANPRESS=50", "FANEFF1=0.95"}, 0, "1.59  HP");
        row("fan PSI", "TFM", S::Fan, {"F1=1000", "FANPRESS=1", "FANEFF1=0.5"}, 1, "8.73  HP");
        // A missing efficiency stays 0.00 and the result is "Error!". The compare is exact, so
        // each section's own failure text ("Error!", "Error" or " Error") is part of what is
        // checked.
        row("fan without efficiency", "TFM", S::Fan, {"F1=1000", "FANPRESS=2"}, 0, "Error!");
        row("fan all zero", "TFM", S::Fan, {}, 0, "Error!");
        // 16.84 is 500 · 100 · 1 / (3960 · 0.75) to two decimals; with the same inputs, position 1
        // reads the pressure as PSI and gives 38.92.
        row("pump head", "TFM", S::Pump, {"GPM=500", "PUMPPRES=100", "GRAVITY1=1", "PUMPEFF1=0.75"}, 0, "16.84  HP");
        row("pump PSI", "TFM", S::Pump, {"GPM=500", "PUMPPRES=100", "GRAVITY1=1", "PUMPEFF1=0.75"}, 1, "38.92  HP");
        // Specific gravity scales the head result: 16.835 · 1.2 gives 20.20.
        row("pump heavier liquid", "TFM", S::Pump, {"GPM=500", "PUMPPRES=100", "GRAVITY1=1.2", "PUMPEFF1=0.75"}, 0,
            "20.20  HP");
        // 100 · 1750 / 5252 = 33.32.
        row("rotating", "TFM", S::Rotating, {"TRQ1=100", "SPEED1=1750"}, 0, "33.32  HP");
        // 1000 · 330 / 33000 = 10.00.
        row("linear", "TFM", S::Linear, {"TRQ2=1000", "VELO=330"}, 0, "10.00  HP");
        // Torque.
        row("torque from power", "TFM", S::TorqueFromPower, {"HP1=10", "SPEED2=1750"}, 0, "30.01  LbFt");
        // Zero speed gives "Error!" where the row before gives 10 · 5252 / 1750 = 30.01.
        row("torque at speed 0", "TFM", S::TorqueFromPower, {"HP1=10", "SPEED2=0"}, 0, "Error!");
        // Default Separators group thousands with ",", so 100 · 10 shows as "1,000.00".
        row("torque from force", "TFM", S::TorqueFromForce, {"FORCE1=100", "RAD=10"}, 0, "1,000.00  LbFt");
        row("acceleration torque", "TFM", S::AccelerationTorque, {"FLT=100", "BDT=250", "LRT=200"}, 0, "208.33  LbFt");
        // The metric window yields the same number as the English row above; only the unit text
        // differs.
        row("acceleration torque, metric", "TFM2", S::AccelerationTorque, {"FLT=100", "BDT=250", "LRT=200"}, 0,
            "208.33  Nm");
        // AC motor.
        row("speed 60 Hz, 4 poles", "TFM", S::SynchronousSpeed, {"FREQ=60", "POLES=4"}, 0, "1,800.00  RPM");
        // Zero poles is used as 2, as polesRule_data expects, so 120 · 50 / 2 = 3000.
        row("speed 50 Hz, 0 poles", "TFM", S::SynchronousSpeed, {"FREQ=50", "POLES=0"}, 0, "3,000.00  RPM");
        // 99 poles is used as 98, and 120 · 60 / 98 = 73.47.
        row("speed 60 Hz, 99 poles", "TFM", S::SynchronousSpeed, {"FREQ=60", "POLES=99"}, 0, "73.47  RPM");
        // (1800 − 1750) / 1800 = 2.78 %. The "%" follows a single blank, where the other units
        // follow two.
        row("slip", "TFM", S::Slip, {"SYNCSPEED=1800", "FULLSPEED=1750"}, 0, "2.78 %");
        row("no slip", "TFM", S::Slip, {"SYNCSPEED=1750", "FULLSPEED=1750"}, 0, "0.00 %");
        // This is the only row that expects the slip warning, and it shows "Error!" as well.
        row("full load above synchronous", "TFM", S::Slip, {"SYNCSPEED=1700", "FULLSPEED=1750"}, 0, "Error!", true);
        row("slip of two zero speeds", "TFM", S::Slip, {}, 0, "Error!");
        // Ohm's law.
        row("resistance", "TFM", S::Resistance, {"VOLTS=24", "AMPS=10"}, 0, "2.40  Ohm(s)");
        // A division by zero current gives "Error" without the "!" that the power rows use.
        row("resistance at current 0", "TFM", S::Resistance, {"VOLTS=24", "AMPS=0"}, 0, "Error");
        row("resistance of 0/0", "TFM", S::Resistance, {}, 0, "Error");
        row("current", "TFM", S::Current, {"VOLTS2=24", "RES1=2.4"}, 0, "10.00  Amp(s)");
        row("current at resistance 0", "TFM2", S::Current, {"VOLTS2=24", "RES1=0"}, 0, "Error");
        row("voltage", "TFM", S::Voltage, {"AMPS2=10", "RES2=2.4"}, 0, "24.00  Volt(s)");
        // Past single precision: shown as a failure, not as a number.
        row("voltage overflows", "TFM", S::Voltage, {"AMPS2=1e30", "RES2=1e30"}, 0, "Error");
        // Three phase: V 460, I 150, P 100 HP, PF 0.8, E 0.85; each choice reads only its own inputs.
        const QStringList ac = {"VOLT5=460", "CURR5=150", "HP5=100", "PF5=0.8", "EFF5=0.85"};
        row("amperes", "TFM", S::ThreePhase, ac, 0, "137.70  A.");
        row("efficiency", "TFM", S::ThreePhase, ac, 1, "0.78");
        row("power factor", "TFM", S::ThreePhase, ac, 2, "0.73");
        row("horse power", "TFM", S::ThreePhase, ac, 3, "108.93  HP");
        // kW is √3 · 460 · 150 · 0.8 / 1000 = 95.61; the kVA row below drops the 0.8 and gives
        // 119.51.
        row("kW", "TFM", S::ThreePhase, ac, 4, "95.61  kW");
        row("kVA", "TFM", S::ThreePhase, ac, 5, "119.51  KVA");
        row("horse power, metric window", "TFM2", S::ThreePhase, ac, 3, "108.93  HP");
        // Without voltage, the amperes choice shows " Error" with a leading blank, and the exact
        // compare holds that blank.
        row("amperes without voltage", "TFM", S::ThreePhase, {"CURR5=150", "HP5=100", "PF5=0.8", "EFF5=0.85"}, 0,
            " Error");
        // Missing current is no failure for kVA: √3 · 400 · 0 gives 0.00.
        row("kVA without current", "TFM2", S::ThreePhase, {"VOLT5=400"}, 5, "0.00  KVA");
        // Metric power in kW.
        row("metric fan", "TFM2", S::Fan, {"F1=100", "FANPRESS=500", "FANEFF1=0.7"}, 1, "1.19  kW");
        // 100 · 1500 · 2π / 60 / 1000 = 15.71.
        row("metric rotating", "TFM2", S::Rotating, {"TRQ1=100", "SPEED1=1500"}, 0, "15.71  kW");
        row("metric pump without efficiency", "TFM2", S::Pump, {"GPM=1", "PUMPPRES=1000", "GRAVITY1=1"}, 0, "Error!");
    }

    // Each row runs on a fresh FormulaSheet, so no value from an earlier row can carry over into
    // this one.
    void results()
    {
        QFETCH(QString, window);
        QFETCH(FormulaSection, section);
        QFETCH(QStringList, inputs);
        QFETCH(int, list);
        QFETCH(QString, shown);
        QFETCH(bool, warning);
        const FormulaUnits &units = UnitsNamed(window);
        FormulaSheet sheet;
        const SectionOutcome outcome =
            RunSection(section, ScreenOf(inputs, list), sheet, units, TranslatedMessages(units), Separators{});
        QCOMPARE(outcome.result, shown);
        QCOMPARE(outcome.slipWarning, warning);
    }

    // byHand is worked out in SI units inside each row, not with the program's constants. Metric
    // list positions 0 to 3 select cm wg, Pa, kPa and mbar, as the row names give them.
    void metricConversions_data()
    {
        QTest::addColumn<FormulaSection>("section");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("list");
        QTest::addColumn<double>("byHand"); // kW or N·m, from SI units
        using S = FormulaSection;
        // Fan air power Q p / efficiency: 100 m³/min is 1.6667 m³/s; 1 cm of water is 98.0665 Pa.
        QTest::newRow("fan cm wg") << S::Fan << QStringList{"F1=100", "FANPRESS=10", "FANEFF1=0.5"} << 0
                                   << 100.0 / 60 * 980.665 / 0.5 / 1000;
        // 100 m³/min against 500 Pa at efficiency 0.7 gives 1.19 kW, matching the "metric fan" row
        // in results_data.
        QTest::newRow("fan Pa") << S::Fan << QStringList{"F1=100", "FANPRESS=500", "FANEFF1=0.7"} << 1
                                << 100.0 / 60 * 500 / 0.7 / 1000;
        // 5 kPa is 5000 Pa.
        QTest::newRow("fan kPa") << S::Fan << QStringList{"F1=100", "FANPRESS=5", "FANEFF1=0.5"} << 2
                                 << 100.0 / 60 * 5000 / 0.5 / 1000;
        // 5 mbar is 500 Pa.
        QTest::newRow("fan mbar") << S::Fan << QStringList{"F1=100", "FANPRESS=5", "FANEFF1=0.5"} << 3
                                  << 100.0 / 60 * 500 / 0.5 / 1000;
        // Pump: 1 m³/min against 10 m of water column (1000 cm wg, 98 066.5 Pa).
        QTest::newRow("pump cm wg") << S::Pump << QStringList{"GPM=1", "PUMPPRES=1000", "GRAVITY1=1", "PUMPEFF1=0.5"}
                                    << 0 << 1.0 / 60 * 98066.5 / 0.5 / 1000;
        // 1 / 60 · 100000 / 0.5 / 1000 gives about 3.33 kW.
        QTest::newRow("pump Pa") << S::Pump << QStringList{"GPM=1", "PUMPPRES=100000", "GRAVITY1=1", "PUMPEFF1=0.5"}
                                 << 1 << 1.0 / 60 * 100000 / 0.5 / 1000;
        QTest::newRow("pump kPa") << S::Pump << QStringList{"GPM=2", "PUMPPRES=250", "GRAVITY1=1", "PUMPEFF1=0.8"} << 2
                                  << 2.0 / 60 * 250000 / 0.8 / 1000;
        QTest::newRow("pump mbar") << S::Pump << QStringList{"GPM=2", "PUMPPRES=250", "GRAVITY1=1", "PUMPEFF1=0.8"} << 3
                                   << 2.0 / 60 * 25000 / 0.8 / 1000;
        // Shaft power T ω; linear power F v.
        QTest::newRow("rotating") << S::Rotating << QStringList{"TRQ1=100", "SPEED1=1500"} << 0
                                  << 100 * 1500 * 2 * std::numbers::pi / 60 / 1000;
        // 1000 · 60 / 60 / 1000 = 1 kW.
        QTest::newRow("linear") << S::Linear << QStringList{"TRQ2=1000", "VELO=60"} << 0 << 1000.0 * 60 / 60 / 1000;
        // ω is 1500 · 2π / 60 ≈ 157.08 rad/s, and 11000 W over that gives about 70.03 N·m.
        QTest::newRow("torque from power") << S::TorqueFromPower << QStringList{"HP1=11", "SPEED2=1500"} << 0
                                           << 11000 / (1500 * 2 * std::numbers::pi / 60);
        QTest::newRow("torque from force") << S::TorqueFromForce << QStringList{"FORCE1=100", "RAD=0.5"} << 0 << 50.0;
        // (175 + 250 + 200) / 3 = 208.33, the same number both acceleration rows in results_data
        // expect.
        QTest::newRow("acceleration torque")
            << S::AccelerationTorque << QStringList{"FLT=100", "BDT=250", "LRT=200"} << 0 << (175.0 + 250 + 200) / 3;
    }

    // The metric window's conversions against the physics: within the 0.2 % that the English formulas'
    // rounded constants (6356, 3960, 5252) allow.
    void metricConversions()
    {
        QFETCH(FormulaSection, section);
        QFETCH(QStringList, inputs);
        QFETCH(int, list);
        QFETCH(double, byHand);
        const FormulaUnits &units = MetricFormulaUnits();
        FormulaSheet sheet;
        const QString shown =
            RunSection(section, ScreenOf(inputs, list), sheet, units, TranslatedMessages(units), Separators{}).result;
        // The three torque sections answer in N·m and the others here in kW; any other suffix
        // fails before a number is read.
        const QString unit = section == FormulaSection::TorqueFromPower || section == FormulaSection::TorqueFromForce ||
                                     section == FormulaSection::AccelerationTorque
                                 ? QStringLiteral("  Nm")
                                 : QStringLiteral("  kW");
        QVERIFY2(shown.endsWith(unit), qPrintable(shown));
        // Drops the unit, removes the "," grouping signs and parses the rest, so "1,000.00  Nm"
        // reads as 1000.
        const double value = shown.chopped(unit.size()).remove(u',').toDouble();
        // The tolerance is 0.2 % of byHand plus 0.005 for the two-decimal rounding. For "fan cm
        // wg", byHand is about 3.269, which allows about 0.0115.
        QVERIFY2(std::fabs(value - byHand) <= byHand * 0.002 + 0.005,
                 qPrintable(QStringLiteral("%1 against %2").arg(shown).arg(byHand)));
    }

    // The rows expect an even pole count from 2 to 98: 0 and 1 give 2, odd counts go up to the
    // next even one, and 99 comes down to 98.
    void polesRule_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("used");
        QTest::newRow("0") << 0.0 << 2.0;
        QTest::newRow("1") << 1.0 << 2.0;
        QTest::newRow("2") << 2.0 << 2.0;
        QTest::newRow("3") << 3.0 << 4.0;
        QTest::newRow("4") << 4.0 << 4.0;
        QTest::newRow("97") << 97.0 << 98.0;
        QTest::newRow("99") << 99.0 << 98.0;
    }

    // The rule stores the poles it used, and the field shows them without decimals.
    void polesRule()
    {
        QFETCH(double, typed);
        QFETCH(double, used);
        QCOMPARE(PolesRule(typed), used);
        FormulaSheet sheet;
        const FormulaUnits &units = EnglishFormulaUnits();
        const FormulaScreen screen = ScreenOf({"FREQ=60", "POLES=" + QString::number(typed)}, 0);
        // RunSection writes the pole count it used back into the sheet, replacing what was typed.
        RunSection(FormulaSection::SynchronousSpeed, screen, sheet, units, TranslatedMessages(units), Separators{});
        QCOMPARE(sheet[FormulaField::POLES], used);
        // QString::number(used) has no decimals, so POLES shows "98" where the two-decimal fields
        // would show "98.00".
        QCOMPARE(FieldTexts(sheet, Separators{})[Index(FormulaField::POLES)], QString::number(used));
    }

    // A failed calculation keeps what it read; the other sections' values stay as they were.
    void failureKeepsTheValuesRead()
    {
        const FormulaUnits &units = EnglishFormulaUnits();
        FormulaSheet sheet;
        // RES2 belongs to the Voltage section; seeding it shows that a Resistance run does not
        // touch another section's values.
        sheet[FormulaField::RES2] = 7;
        const SectionOutcome outcome = RunSection(FormulaSection::Resistance, ScreenOf({"VOLTS=24", "AMPS=0"}, 0),
                                                  sheet, units, TranslatedMessages(units), Separators{});
        QCOMPARE(outcome.result, QStringLiteral("Error"));
        // The inputs are stored even though the division by zero current failed.
        QCOMPARE(sheet[FormulaField::VOLTS], 24.0);
        QCOMPARE(sheet[FormulaField::AMPS], 0.0);
        QCOMPARE(sheet[FormulaField::RES2], 7.0);
        // RES1 was never set and is expected to still read 0.0 after the run.
        QCOMPARE(sheet[FormulaField::RES1], 0.0);
    }

    void lists()
    {
        FormulaSheet sheet;
        const FormulaUnits &units = MetricFormulaUnits();
        const FormulaMessages m = TranslatedMessages(units);
        FormulaScreen screen = ScreenOf({}, 0);
        // The fan and pump positions differ here, so each run shows which list the sheet copied.
        screen.fanPressure = 3;
        screen.pumpPressure = 1;
        RunSection(FormulaSection::Fan, screen, sheet, units, m, Separators{});
        QCOMPARE(sheet.fanPressure, 3);
        QCOMPARE(sheet.pumpPressure, 0); // the pump's list is read by its own calculation only
        RunSection(FormulaSection::Pump, screen, sheet, units, m, Separators{});
        QCOMPARE(sheet.pumpPressure, 1);
        // Four metric fan positions (0 to 3), three English fan positions and two English pump
        // positions, as the positions used in the rows above reflect.
        QCOMPARE(units.fanPressure.size(), std::size_t(4));
        QCOMPARE(EnglishFormulaUnits().fanPressure.size(), std::size_t(3));
        QCOMPARE(EnglishFormulaUnits().pumpPressure.size(), std::size_t(2));
    }

    // With "," as the decimal and "." as the thousands separator.
    void commaLocale()
    {
        // The decimal sign comes first and the grouping sign second.
        const Separators comma{u',', u'.'};
        const FormulaUnits &units = EnglishFormulaUnits();
        FormulaSheet sheet;
        // "1.500,5" must parse as 1500.5 under these separators, and the result is written back
        // with a "," decimal and "." grouping.
        const SectionOutcome outcome = RunSection(FormulaSection::Voltage, ScreenOf({"AMPS2=1.500,5", "RES2=1"}, 0),
                                                  sheet, units, TranslatedMessages(units), comma);
        QCOMPARE(sheet[FormulaField::AMPS2], 1500.5);
        QCOMPARE(outcome.result, QStringLiteral("1.500,50  Volt(s)"));
        const auto texts = FieldTexts(sheet, comma);
        QCOMPARE(texts[Index(FormulaField::AMPS2)], QStringLiteral("1.500,50"));
        QCOMPARE(texts[Index(FormulaField::RES2)], QStringLiteral("1,00"));
        // POLES keeps its no-decimal form under any separators, so it shows "0", not "0,00".
        QCOMPARE(texts[Index(FormulaField::POLES)], QStringLiteral("0"));
    }

    // Columns: a guarded field, the text typed into it, the text the guard puts back, and whether
    // the entry is flagged as out of range.
    void guards_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("beep");
        // The efficiency rows expect values above 1 to come back as 1.00 and below 0.10 as 0.10,
        // both flagged; exactly 0.1, typed as ".1", passes unflagged.
        QTest::newRow("efficiency 85") << "FANEFF1"
                                       << "85"
                                       << "1.00" << true;
        QTest::newRow("efficiency 0.05") << "PUMPEFF1"
                                         << "0.05"
                                         << "0.10" << true;
        QTest::newRow("efficiency 0.1") << "EFF5"
                                        << ".1"
                                        << "0.10" << false;
        QTest::newRow("power factor 1") << "PF5"
                                        << "1"
                                        << "1.00" << false;
        // An emptied power factor is flagged and comes back as 0.10.
        QTest::newRow("power factor emptied") << "PF5"
                                              << ""
                                              << "0.10" << true;
        // A speed of 0 or an emptied speed comes back as 1.00 and flagged; "1,750" with its
        // grouping comma is accepted and reformatted without a flag.
        QTest::newRow("speed 0") << "SPEED2"
                                 << "0"
                                 << "1.00" << true;
        QTest::newRow("speed emptied") << "SPEED2"
                                       << ""
                                       << "1.00" << true;
        QTest::newRow("speed kept") << "SPEED2"
                                    << "1,750"
                                    << "1,750.00" << false;
    }

    void guards()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, beep);
        const std::optional<GuardedText> guarded = GuardField(FieldNamed(field), typed, Separators{});
        // Every field in these rows is expected to be guarded, so an empty optional fails before
        // its members are read.
        QVERIFY(guarded);
        QCOMPARE(guarded->text, shown);
        QCOMPARE(guarded->outOfRange, beep);
    }

    // For these fields GuardField yields no value even for "0", so their text is neither replaced
    // nor flagged.
    void unguardedFields()
    {
        for (const char *name : {"F1", "SPEED1", "GRAVITY1", "POLES", "HP5"})
            QVERIFY2(!GuardField(FieldNamed(QLatin1String(name)), QStringLiteral("0"), Separators{}), name);
    }

    // Each row lists, by three-phase position, the inputs that choice should enable; the kW choice
    // needs three and the volt-ampere choice two.
    void threePhaseFields_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("Amperes") << 0 << QStringList{"VOLT5", "HP5", "PF5", "EFF5"};
        QTest::newRow("Efficiency") << 1 << QStringList{"VOLT5", "CURR5", "HP5", "PF5"};
        QTest::newRow("Power Factor") << 2 << QStringList{"VOLT5", "CURR5", "HP5", "EFF5"};
        QTest::newRow("Horse Power") << 3 << QStringList{"VOLT5", "CURR5", "PF5", "EFF5"};
        QTest::newRow("kW") << 4 << QStringList{"VOLT5", "CURR5", "PF5"};
        QTest::newRow("Volt-Amperes") << 5 << QStringList{"VOLT5", "CURR5"};
    }

    // Only the inputs a choice uses are enabled, and changing any other leaves its result alone.
    void threePhaseFields()
    {
        QFETCH(int, position);
        QFETCH(QStringList, enabled);
        // Every base value differs from the 0.5 put in below, so each substitution really changes
        // an input.
        const QStringList inputs = {"VOLT5=460", "CURR5=150", "HP5=100", "PF5=0.8", "EFF5=0.85"};
        const FormulaUnits &units = EnglishFormulaUnits();
        const FormulaMessages m = TranslatedMessages(units);
        FormulaSheet sheet;
        const QString base =
            RunSection(FormulaSection::ThreePhase, ScreenOf(inputs, position), sheet, units, m, Separators{}).result;
        for (const QString &name : QStringList{"VOLT5", "CURR5", "HP5", "PF5", "EFF5"}) {
            // The enabled flag and the effect on the result are checked against the same list, so
            // a field cannot be enabled yet ignored, or disabled yet read.
            const bool on = ThreePhaseFieldEnabled(position, FieldNamed(name));
            QCOMPARE(on, enabled.contains(name));
            QStringList changed = inputs;
            // Only the one named input is replaced; the others keep their base values.
            for (QString &input : changed) {
                if (input.startsWith(name + u'='))
                    input = name + QStringLiteral("=0.5");
            }
            const QString result =
                RunSection(FormulaSection::ThreePhase, ScreenOf(changed, position), sheet, units, m, Separators{})
                    .result;
            // The result must change exactly when the field is enabled; the failure message shows
            // the field and the result.
            QVERIFY2((result != base) == on, qPrintable(name + u' ' + result));
        }
    }
};

// Runs the checks without a GUI application, since none of them opens a window.
QTEST_GUILESS_MAIN(TestFormulas)
#include "tst_formulas.moc"
