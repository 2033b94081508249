// Logged readings to a duty cycle: formats, times, flow bands, weights by time, rounding and bad input.
#include "core/dutylog/DutyBinner.h"
#include "core/dutylog/DutyLogReader.h"
#include "core/dutylog/DutyLogSource.h"
#include "core/dutylog/LargestRemainder.h"
#include "core/dutylog/LogFormat.h"
#include "core/dutylog/LogNumber.h"
#include "core/dutylog/LogTime.h"
#include "core/dutylog/PowerToFlow.h"
#include "core/extensions/ExtensionSettings.h"
#include "core/realistic/SystemCurve.h"
#include "core/reports/EnergyReportBeforePrint.h"
#include "core/reports/ReportInputs.h"
#include "core/reports/ReportTemplate.h"

#include <QBuffer>
#include <QTest>
#include <numeric>

using Percent = std::array<int, FlowPointCount>;
// Percent has to be a declared metatype before it can serve as a QTest data column; it holds one
// percent for each flow point.
Q_DECLARE_METATYPE(Percent)
Q_DECLARE_METATYPE(LogValueKind)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// A duty cycle given as flow point → percent, in the project's order (100 % first).
Percent At(std::initializer_list<std::pair<int, int>> pointPercent)
{
    // Points left out of the list stay at 0 because the array starts zeroed.
    Percent p{};
    for (const auto &[point, percent] : pointPercent)
        p[size_t(FlowPointCount - point / 10)] = percent;
    return p;
}

// The same buffer serves the preview and the full read. A format given by the caller replaces
// detection, and the preview's format is handed on to ReadDutyLog.
std::optional<DutyLogResult> Read(const QByteArray &bytes, const LogChoice &choice, LogError *error,
                                  std::optional<LogFormat> format = std::nullopt)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<LogPreview> preview = PreviewLog(buffer, error, format);
    // The preview has already filled error, so the caller sees why the read stopped.
    if (!preview)
        return std::nullopt;
    return ReadDutyLog(buffer, preview->format, choice, error);
}

// A log whose lines a test writes as "TIME|VALUE"; | becomes the separator.
QByteArray Lines(const QStringList &lines, char separator)
{
    QByteArray out;
    // The lines end in CRLF, so every log built this way also tests the reader's handling of the
    // carriage return.
    for (const QString &l : lines)
        out += l.toUtf8().replace('|', separator) + "\r\n";
    return out;
}

// One reading every 15 minutes from 2024-03-01 00:00, as ISO times.
QStringList Every15Minutes(const QStringList &values, const QString &header = QStringLiteral("Time|Flow"))
{
    QStringList lines{header};
    // UTC keeps daylight-saving shifts out of the times; each reading is 900 s, that is 15 min,
    // after the one before it.
    QDateTime t(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    for (const QString &v : values) {
        lines << t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'|' + v;
        // The last value has no reading after it, so the list covers values.size() quarter hours
        // counted from its first time.
        t = t.addSecs(900);
    }
    return lines;
}

QStringList Repeat(const QString &value, int n)
{
    return QStringList(n, value);
}

} // namespace

class TestDutyLog : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<char>("decimal");
        QTest::addColumn<std::optional<double>>("value");
        const std::optional<double> none;
        QTest::newRow("point") << QByteArray("12.5") << '.' << std::optional(12.5);
        QTest::newRow("comma") << QByteArray("12,5") << ',' << std::optional(12.5);
        QTest::newRow("grouped comma") << QByteArray("1.234,5") << ',' << std::optional(1234.5);
        QTest::newRow("grouped point") << QByteArray("1,234.5") << '.' << std::optional(1234.5);
        // A comma that is not a thousands group is no number in a point file: never 1,5 read as 15.
        QTest::newRow("comma in point file") << QByteArray("1,5") << '.' << none;
        // A blank also works as a thousands group.
        QTest::newRow("blank grouping") << QByteArray("12 345") << '.' << std::optional(12345.0);
        QTest::newRow("sign and blanks") << QByteArray("  -3.25 ") << '.' << std::optional(-3.25);
        QTest::newRow("exponent") << QByteArray("1.5e2") << '.' << std::optional(150.0);
        QTest::newRow("percent sign") << QByteArray("45 %") << '.' << std::optional(45.0);
        QTest::newRow("text") << QByteArray("#N/A") << '.' << none;
        QTest::newRow("empty") << QByteArray("") << '.' << none;
        QTest::newRow("two points") << QByteArray("1.2.3") << '.' << none;
    }
    void numbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(char, decimal);
        QFETCH(std::optional<double>, value);
        // ParseLogNumber returns no value when the text is not a number under the given decimal
        // character.
        QCOMPARE(ParseLogNumber(text, decimal), value);
    }

    void times_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<LogTimeFormat>("detected");
        QTest::addColumn<QString>("read");
        QTest::newRow("iso") << QByteArray("2024-01-31 13:45:00") << LogTimeFormat::YearMonthDay << "2024-01-31 13:45";
        // The +01:00 offset is taken back to UTC, so 13:45 becomes 12:45; the fraction of a second
        // is not shown in the text.
        QTest::newRow("iso T offset") << QByteArray("2024-01-31T13:45:00.250+01:00") << LogTimeFormat::YearMonthDay
                                      << "2024-01-31 12:45";
        QTest::newRow("iso Z") << QByteArray("2024-01-31T13:45Z") << LogTimeFormat::YearMonthDay << "2024-01-31 13:45";
        QTest::newRow("german") << QByteArray("31.01.2024 13:45") << LogTimeFormat::DayMonthYear << "2024-01-31 13:45";
        // A dotted date is read day first, even when both fields could be a month.
        QTest::newRow("german ambiguous")
            << QByteArray("01.02.2024 13:45") << LogTimeFormat::DayMonthYear << "2024-02-01 13:45";
        QTest::newRow("us pm") << QByteArray("01/31/2024 1:45:00 PM") << LogTimeFormat::MonthDayYear
                               << "2024-01-31 13:45";
        // 12 AM is midnight: 12:05 AM becomes 00:05.
        QTest::newRow("us midnight") << QByteArray("2/1/2024 12:05 AM") << LogTimeFormat::MonthDayYear
                                     << "2024-02-01 00:05";
        // The year 24 is read as 2024; day 31 in the first field makes the form day first.
        QTest::newRow("two-digit year") << QByteArray("31/01/24 13:45") << LogTimeFormat::DayMonthYear
                                        << "2024-01-31 13:45";
        QTest::newRow("date only") << QByteArray("2024-02-29") << LogTimeFormat::YearMonthDay << "2024-02-29 00:00";
        // 2023 is not a leap year, so 29 February is refused.
        QTest::newRow("no such day") << QByteArray("2023-02-29 10:00") << LogTimeFormat::None << "";
        QTest::newRow("hour only") << QByteArray("2024-01-31 13") << LogTimeFormat::None << "";
        QTest::newRow("words") << QByteArray("yesterday") << LogTimeFormat::None << "";
    }
    void times()
    {
        QFETCH(QByteArray, text);
        QFETCH(LogTimeFormat, detected);
        QFETCH(QString, read);
        // Detection is given a list of samples; these rows give a single one.
        QCOMPARE(DetectLogTimeFormat({text}), detected);
        if (detected != LogTimeFormat::None)
            QCOMPARE(LogTimeText(ParseLogTime(text, detected).value()), read);
    }

    void timesTellDayFromMonthAcrossRows()
    {
        // The first rows cannot tell; the 13th day can.
        QCOMPARE(DetectLogTimeFormat({"01/02/2024 10:00", "01/13/2024 10:00"}), LogTimeFormat::MonthDayYear);
        QCOMPARE(DetectLogTimeFormat({"01/02/2024 10:00", "13/02/2024 10:00"}), LogTimeFormat::DayMonthYear);
        // Plain numbers are times only when asked: seconds since 1970, and spreadsheet days.
        QCOMPARE(DetectLogTimeFormat({"1706708700"}), LogTimeFormat::None);
        // The second argument lets plain numbers count as times.
        QCOMPARE(DetectLogTimeFormat({"1706708700"}, true), LogTimeFormat::UnixSeconds);
        QCOMPARE(LogTimeText(*ParseLogTime("1706708700", LogTimeFormat::UnixSeconds)), "2024-01-31 13:45");
        // Day 45322 is 2024-01-31; 0.5729167 of a day is 13:45.
        QCOMPARE(DetectLogTimeFormat({"45322.5729167"}, true), LogTimeFormat::SpreadsheetDays);
        QCOMPARE(LogTimeText(*ParseLogTime("45322.5729167", LogTimeFormat::SpreadsheetDays)), "2024-01-31 13:45");
    }

    void formats_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<char>("separator");
        QTest::addColumn<char>("decimal");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("skip");
        QTest::addColumn<bool>("utf8");
        // One row for each layout the detector must recognise: separator, decimal character,
        // header, preamble lines to skip, and encoding.
        QTest::newRow("comma point") << QByteArray("Time,Flow\n2024-01-01 00:00,45.5\n2024-01-01 00:15,50.25\n") << ','
                                     << '.' << true << 0 << true;
        QTest::newRow("semicolon comma") << QByteArray("Zeit;Durchfluss\n01.01.2024 00:00;45,5\n01.01.2024 00:15;50\n")
                                         << ';' << ',' << true << 0 << true;
        QTest::newRow("tab, no header") << QByteArray("2024-01-01 00:00\t45.5\n2024-01-01 00:15\t50.5\n") << '\t' << '.'
                                        << false << 0 << true;
        // \xB5 on its own is not valid UTF-8, so the file must not be taken as UTF-8.
        QTest::newRow("windows-1252") << QByteArray("Zeit;Drehzahl \xB5\n01.01.2024 00:00;45,5\n01.01.2024 00:15;46\n")
                                      << ';' << ',' << true << 0 << false;
        // The two preamble lines before the header are counted in skipLines.
        QTest::newRow("preamble") << QByteArray("Logger 7\nExported 2024\nTime;A;B\n2024-01-01 00:00;1,5;2\n"
                                                "2024-01-01 00:15;1,5;2\n")
                                  << ';' << ',' << true << 2 << true;
        QTest::newRow("quoted grouping") << QByteArray("\"Time\",\"Power kW\"\n\"2024-01-01 00:00\",\"1,234.5\"\n"
                                                       "\"2024-01-01 00:15\",\"1,240.0\"\n")
                                         << ',' << '.' << true << 0 << true;
        // The file has no separator at all; the expected value is ';' together with the comma
        // decimal.
        QTest::newRow("one column") << QByteArray("Flow\n45,5\n50\n") << ';' << ',' << true << 0 << true;
    }
    void formats()
    {
        QFETCH(QByteArray, bytes);
        // trimmed drops the last newline, so split gives no empty line at the end.
        const QList<QByteArray> lines = bytes.trimmed().split('\n');
        const LogFormat f = DetectLogFormat(lines);
        QTEST(f.separator, "separator");
        QTEST(f.decimal, "decimal");
        QTEST(f.header, "header");
        QTEST(f.skipLines, "skip");
        QTEST(f.encoding == LogFormat::Encoding::Utf8, "utf8");
    }

    void previewNamesColumns()
    {
        QBuffer b;
        // The preamble line is skipped, the quotes around names are removed, and \xB5 is decoded
        // as µ, as the expected column names show.
        b.setData("Logger 7\n\"Zeit\";Drehzahl \xB5;\"Leistung\"\n31.01.2024 10:00;45,5;12\n"
                  "31.01.2024 10:15;46;13\n");
        b.open(QIODevice::ReadOnly);
        LogError e;
        const std::optional<LogPreview> p = PreviewLog(b, &e);
        QVERIFY2(p, qPrintable(e.text()));
        QCOMPARE(p->columns, QStringList({"Zeit", QStringLiteral("Drehzahl µ"), "Leistung"}));
        QCOMPARE(p->timeColumn, 0);
        QCOMPARE(p->timeFormat, LogTimeFormat::DayMonthYear);
        QCOMPARE(p->valueColumn, 1);
        // Only the two data lines are rows; the preamble and the header are not.
        QCOMPARE(p->rows.size(), 2);
        // A column is found by its name regardless of case, or by a number counted from 1: "2" is
        // index 1, and "4" is past the three columns.
        QCOMPARE(LogColumnNamed(*p, "leistung"), 2);
        QCOMPARE(LogColumnNamed(*p, "2"), 1);
        QCOMPARE(LogColumnNamed(*p, "4"), std::nullopt);
    }

    // A flow goes to the nearest 10 % point, and a value exactly halfway goes down: 15 gives 10,
    // 25 gives 20, 95 gives 90. Values under 0.5 count as off, 110 still counts as 100 %, and
    // values below 0 or above 110 are left out.
    void bands_data()
    {
        QTest::addColumn<double>("flow");
        QTest::addColumn<int>("point"); // 0 off, -1 left out
        QTest::newRow("below range") << -0.1 << -1;
        QTest::newRow("zero is off") << 0.0 << 0;
        QTest::newRow("rounds to zero") << 0.49 << 0;
        QTest::newRow("crawl") << 0.5 << 10;
        QTest::newRow("15 is 10") << 15.0 << 10;
        QTest::newRow("just above 15") << 15.01 << 20;
        QTest::newRow("25 is 20") << 25.0 << 20;
        // 45 of 150 units is 30.000000000000004 % in floating point: still the 30 % point.
        QTest::newRow("rounding above 30") << 45.0 / 150.0 * 100 << 30;
        QTest::newRow("35 is 30") << 35.0 << 30;
        QTest::newRow("55.5") << 55.5 << 60;
        QTest::newRow("95 is 90") << 95.0 << 90;
        QTest::newRow("above 95") << 95.01 << 100;
        QTest::newRow("110") << 110.0 << 100;
        QTest::newRow("beyond 110") << 110.5 << -1;
    }
    void bands()
    {
        QFETCH(double, flow);
        QFETCH(int, point);
        // BandOf gives an index or one of the two markers. PointOfBand maps the index back to a
        // slot, and FlowPointCount minus that slot is the point's tens, which matches At's
        // indexing.
        const int band = DutyBinner::BandOf(flow);
        if (point < 0)
            QCOMPARE(band, IntervalTally::LeftOut);
        else if (point == 0)
            QCOMPARE(band, IntervalTally::Stopped);
        else
            QCOMPARE(FlowPointCount - DutyBinner::PointOfBand(band), point / 10);
    }

    // RoundToTotal rounds the weights' shares so that they add up to exactly 100, handing the
    // points left over to the largest remainders.
    void largestRemainder_data()
    {
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<QList<int>>("percent");
        // Each share is 33.33; the one point left over goes to the first of the equal remainders.
        QTest::newRow("thirds") << QList<double>{1, 1, 1} << QList<int>{34, 33, 33};
        // 66.67 and 33.33 round to 67 and 33 without any point left over.
        QTest::newRow("two thirds") << QList<double>{2, 1} << QList<int>{67, 33};
        // 14.5, 14.5, 71: the two halves cannot both round up; the first of equal weights does.
        QTest::newRow("equal halves") << QList<double>{14.5, 14.5, 71} << QList<int>{15, 14, 71};
        // Rounding each alone gives 17 × 6 = 102.
        QTest::newRow("sixths") << QList<double>{1, 1, 1, 1, 1, 1} << QList<int>{17, 17, 17, 17, 16, 16};
        QTest::newRow("one") << QList<double>{0, 3, 0} << QList<int>{0, 100, 0};
        // A share of 0.0001 % rounds to 0, and the other share takes all 100.
        QTest::newRow("tiny share") << QList<double>{0.001, 999.999} << QList<int>{0, 100};
        // With all weights zero nothing is shared out, so the result adds up to 0, not 100.
        QTest::newRow("nothing") << QList<double>{0, 0} << QList<int>{0, 0};
    }
    void largestRemainder()
    {
        QFETCH(QList<double>, weights);
        QFETCH(QList<int>, percent);
        const QList<int> got = RoundToTotal(weights, 100);
        QCOMPARE(got, percent);
    }

    void knownLogs_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LogValueKind>("kind");
        // A rated value of 0 leaves the conversion's own rated value unset.
        QTest::addColumn<double>("rated"); // 0: none
        QTest::addColumn<bool>("timed");
        QTest::addColumn<Percent>("percent");
        QTest::addColumn<int>("leftOut");

        // 30 readings at 80 %, 50 at 60 %, 20 at 40 %, every 15 minutes.
        QTest::newRow("flow %, comma, times")
            << Lines(Every15Minutes(Repeat("80", 30) + Repeat("60.0", 50) + Repeat("40", 20)), ',')
            << LogValueKind::Flow << 0.0 << true << At({{80, 30}, {60, 50}, {40, 20}}) << 0;

        // Speed in Hz of 50 Hz, German file: 45 Hz is 90 %, 30 Hz 60 %, 12.5 Hz 25 % (the 20 % point).
        QStringList german{"Zeit;Drehzahl Hz"};
        // i / 96 picks the day, since a day has 96 quarter hours, so readings 96 to 99 fall on 2
        // March; i % 96 / 4 gives the hour and i % 4 × 15 the minutes.
        for (int i = 0; i < 100; ++i) {
            // 25 readings at 45 Hz, 50 at 30 Hz and 25 at 12.5 Hz.
            const QString value = i < 25 ? "45,0" : i < 75 ? "30,0" : "12,5";
            german << QStringLiteral("%1.03.2024 %2:%3;%4")
                          .arg(1 + i / 96, 2, 10, QChar(u'0'))
                          .arg(i % 96 / 4, 2, 10, QChar(u'0'))
                          .arg(i % 4 * 15, 2, 10, QChar(u'0'))
                          .arg(value);
        }
        QTest::newRow("speed Hz, semicolon, comma decimal")
            << Lines(german, ';') << LogValueKind::Speed << 50.0 << true << At({{90, 25}, {60, 50}, {20, 25}}) << 0;

        // Power of a 75 kW machine: 75 kW is full flow, 9.375 kW (1/8) half flow, 0.6 kW (1/125) 20 % flow.
        QTest::newRow("power kW, tab, cube law")
            << Lines(Every15Minutes(Repeat("75", 10) + Repeat("9.375", 30) + Repeat("0.6", 60)), '\t')
            << LogValueKind::Power << 75.0 << true << At({{100, 10}, {50, 30}, {20, 60}}) << 0;

        // Flow in units of a 150 design flow, no times and no header: 45 is 30 %, 75 is 50 %.
        QTest::newRow("flow units, no times")
            << QByteArray("45\n45\n45\n75\n") << LogValueKind::Flow << 150.0 << false << At({{30, 75}, {50, 25}}) << 0;

        // A reading at 80 % followed by a ten-hour outage counts three medians (45 min), not ten hours:
        // 19 readings at 50 % of 15 min (the last counts one median) against 45 min: 285 / 330 and 45 / 330.
        QStringList outage = Every15Minutes(Repeat("50", 10) + QStringList{"80"});
        // Ten readings at 50 run from 00:00 to 02:15 and the 80 comes at 02:30; after the outage
        // the readings start again at 12:30, written without seconds.
        QDateTime resume(QDate(2024, 3, 1), QTime(12, 30), Qt::UTC);
        for (int i = 0; i < 9; ++i)
            outage << resume.addSecs(900 * i).toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral("|50");
        // 285 / 330 = 86.4 % rounds to 86, and 45 / 330 = 13.6 % rounds to 14.
        QTest::newRow("outage") << Lines(outage, ',') << LogValueKind::Flow << 0.0 << true << At({{50, 86}, {80, 14}})
                                << 0;

        // Readings beyond 0 … 110 % and empty ones are counted and left out; their time is no running time.
        QTest::newRow("beyond range")
            << Lines(Every15Minutes(QStringList{"70", "130", "30", "-5", "70", "", "30", "110", "30"}), ';')
            << LogValueKind::Flow << 0.0 << true << At({{70, 33}, {30, 50}, {100, 17}}) << 3;

        // Damper position is taken as the same percentage of flow.
        QTest::newRow("position") << QByteArray("Damper\n100\n62\n38\n") << LogValueKind::Position << 0.0 << false
                                  << At({{100, 34}, {60, 33}, {40, 33}}) << 0;
    }
    // The columns and time format come from the preview, only the conversion comes from the row,
    // and the result must add up to 100 in every case.
    void knownLogs()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(LogValueKind, kind);
        QFETCH(double, rated);
        QFETCH(bool, timed);
        QFETCH(Percent, percent);
        QFETCH(int, leftOut);

        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        LogError e;
        const std::optional<LogPreview> p = PreviewLog(buffer, &e);
        QVERIFY2(p, qPrintable(e.text()));
        // Without a time column every reading weighs the same: in the flow-units row, 3 of 4
        // readings at 30 % make 75.
        QCOMPARE(p->timeColumn.has_value(), timed);
        LogChoice c;
        c.valueColumn = *p->valueColumn;
        c.timeColumn = p->timeColumn;
        c.timeFormat = p->timeFormat;
        c.conversion.kind = kind;
        if (rated > 0)
            c.conversion.rated = rated;
        const std::optional<DutyLogResult> r = ReadDutyLog(buffer, p->format, c, &e);
        QVERIFY2(r, qPrintable(e.text()));
        QCOMPARE(r->percent, percent);
        QCOMPARE(std::accumulate(r->percent.cbegin(), r->percent.cend(), 0), 100);
        QCOMPARE(r->leftOut(), leftOut);
        QCOMPARE(r->timed, timed);
    }

    // A power reading read through the system curve: S(q) = q (hs + (1 - hs) q²) / (2x - x²), with the speed
    // n = √((hs + (a - hs) q²) / a) and x = q / n, worked by hand at speeds that come out round.
    void powerThroughTheSystemCurve_data()
    {
        QTest::addColumn<double>("staticFraction");
        QTest::addColumn<double>("shutoffRatio");
        QTest::addColumn<double>("kW");
        QTest::addColumn<double>("ratedKW");
        QTest::addColumn<double>("flow");     // % through the system curve
        QTest::addColumn<double>("cubeFlow"); // % by the cube law, for the same reading

        // q = 0.5: n = √(0.6125 / 1.25) = 0.7, x = 0.714286, 2x - x² = 0.918367, S = 0.5 × 0.55 / 0.918367
        // = 0.299444; ∛0.299444 = 0.669.
        QTest::newRow("static 40 %, half flow") << 0.4 << 1.25 << 29.9444 << 100.0 << 50.0 << 66.9019;
        // q = 0.4: n = √((0.15 + 1.25 × 0.16) / 1.4) = 0.5, x = 0.8, 2x - x² = 0.96, S = 0.4 × 0.286 / 0.96
        // = 0.1144 / 0.96: 11.44 kW of 96 kW.
        QTest::newRow("static 15 %, 40 % flow") << 0.15 << 1.4 << 11.44 << 96.0 << 40.0 << 49.2098;
        // q = 0.7: n = √((0.5 + 1.2 × 0.49) / 1.7) = 0.8, x = 0.875, 2x - x² = 0.984375, S = 0.7 × 0.745 /
        // 0.984375 = 0.5215 / 0.984375: 52.15 kW of 98.4375 kW.
        QTest::newRow("static 50 %, 70 % flow") << 0.5 << 1.7 << 52.15 << 98.4375 << 70.0 << 80.9154;
        // At the design point every system draws its rated power.
        QTest::newRow("static 40 %, full flow") << 0.4 << 1.25 << 100.0 << 100.0 << 100.0 << 100.0;
        // Without static head the system curve is the cube law: 1/8 of the power is half the flow.
        QTest::newRow("no static head") << 0.0 << 1.25 << 12.5 << 100.0 << 50.0 << 50.0;
        // At no flow the speed holds the static head, n0 = √(0.4 / 1.25) = 0.565685, and the shaft takes
        // S = n0 hs / 2 = 0.113137: 11 kW moves nothing.
        QTest::newRow("below the power at no flow") << 0.4 << 1.25 << 11.0 << 100.0 << 0.0 << 47.9142;
        QTest::newRow("no power") << 0.4 << 1.25 << 0.0 << 100.0 << 0.0 << 0.0;
    }
    void powerThroughTheSystemCurve()
    {
        QFETCH(double, staticFraction);
        QFETCH(double, shutoffRatio);
        QFETCH(double, kW);
        QFETCH(double, ratedKW);
        LogValueConversion c;
        c.kind = LogValueKind::Power;
        c.rated = ratedKW;
        // cube is read before applyTo, so it uses the plain cube-law conversion; after applyTo the
        // same c converts through the system curve.
        const double cube = c.flowPercent(kW);
        PowerToFlow::ThroughSystemCurve(SystemCurve{staticFraction, shutoffRatio}).applyTo(c);
        QFETCH(double, flow);
        const double read = c.flowPercent(kW);
        // Both results must lie within 0.001 percentage points of the values worked by hand.
        QVERIFY2(std::abs(read - flow) < 1e-3, qPrintable(QString::number(read, 'g', 10)));
        QFETCH(double, cubeFlow);
        QVERIFY2(std::abs(cube - cubeFlow) < 1e-3, qPrintable(QString::number(cube, 'g', 10)));
        // The description names the rated power and the static share as a percentage.
        QCOMPARE(c.description(), QStringLiteral("flow % from power / %1 kW on the system curve (static %2 %)")
                                      .arg(ratedKW)
                                      .arg(staticFraction * 100));
    }

    void qualityOfATimedLog()
    {
        // Four readings off, then six at full flow, every 15 minutes; then an outage of 10 hours and two more.
        QStringList lines = Every15Minutes(Repeat("0", 4) + Repeat("100", 6) + QStringList{"", "100"});
        lines << QStringLiteral("2024-03-01 13:00|100") << QStringLiteral("2024-03-01 13:15|100");
        LogError e;
        LogChoice c;
        c.valueColumn = 1;
        c.timeColumn = 0;
        c.timeFormat = LogTimeFormat::YearMonthDay;
        const std::optional<DutyLogResult> r = Read(Lines(lines, ','), c, &e);
        QVERIFY2(r, qPrintable(e.text()));
        // The typical step between readings is 15 min, that is 900,000 ms.
        QCOMPARE(r->medianIntervalMs, 900'000);
        // The four off readings make 4 × 15 min = 1 h.
        QCOMPARE(r->offHours, 1.0);
        // 7 readings of 15 min, one before the outage counts 45 min, the last one median: 2.75 h.
        QCOMPARE(r->runningHours, 2.75);
        // Only the jump from 02:45 to 13:00 counts as a gap.
        QCOMPARE(r->gaps, 1);
        // From 02:45 to 13:00 is 10 h 15 min; 45 min of it count.
        QCOMPARE(r->gapHours, 9.5);
        QCOMPARE(r->leftOutEmpty, 1);
        QCOMPARE(r->firstEmptyLine, 12);
        // 00:00 to 13:15 plus the last reading's 15 minutes.
        QCOMPARE(r->periodHours, 13.5);
        // Covered: 1 h off + 2.75 h running; the empty reading's 15 min and the gap are not.
        QCOMPARE(r->coveredHours, 3.75);
        // The share of covered time spent running, 2.75 / 3.75, is scaled to 8736 hours.
        QCOMPARE(*r->impliedAnnualHours, 2.75 / 3.75 * 8736);
        QCOMPARE(LogTimeText(r->firstTime), "2024-03-01 00:00");
        QCOMPARE(LogTimeText(r->lastTime), "2024-03-01 13:15");
    }

    // A line of 0 means the error is about the file as a whole rather than one line.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("valueColumn");
        QTest::addColumn<qint64>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << 1 << qint64(0) << "The file is empty.";
        QTest::newRow("blank lines") << QByteArray("\r\n\r\n") << 1 << qint64(0) << "The file is empty.";
        QTest::newRow("no numbers") << QByteArray("Name,Site\nPump,North\nFan,South\n") << 1 << qint64(0)
                                    << "No column of numbers in the first 3 lines.";
        QTest::newRow("header only") << QByteArray("Time,Flow\n") << 1 << qint64(0) << "No column of numbers";
        QTest::newRow("column of text") << QByteArray(
                                               "Time,Flow,State\n2024-01-01 00:00,50,on\n2024-01-01 00:15,60,off\n")
                                        << 2 << qint64(2) << "the column holds text, not numbers.";
        QTest::newRow("backwards") << QByteArray(
                                          "Time,Flow\n2024-01-01 00:00,50\n2024-01-01 00:15,50\n2024-01-01 00:10,50\n")
                                   << 1 << qint64(4)
                                   << "the time 2024-01-01 00:10 is earlier than 2024-01-01 00:15 on line 3";
        QTest::newRow("mixed separators")
            << QByteArray("Time;Flow\n2024-01-01 00:00;50\n2024-01-01 00:15;50\n2024-01-01 00:30,50\n") << 1
            << qint64(4) << "1 fields where line 1 has 2";
        QTest::newRow("bad time") << QByteArray(
                                         "Time,Flow\n2024-01-01 00:00,50\n2024-01-01 00:15,50\n2024-13-01 00:30,50\n")
                                  << 1 << qint64(4) << "\"2024-13-01 00:30\" is no date and time";
        // Both readings are above 110 %, so no reading is left to use.
        QTest::newRow("all out of range")
            << QByteArray("Flow\n150\n160\n") << 0 << qint64(2) << "every reading lies outside";
        QTest::newRow("never running") << QByteArray("Flow\n0\n0\n") << 0 << qint64(0) << "never runs";
        QTest::newRow("binary") << QByteArray("Flow\n1\n2\0\n", 11) << 0 << qint64(3) << "not a text file";
        // FF FE is the UTF-16 little-endian byte order mark. The literal is split in two so that
        // "F" is not read as part of the \xFE escape.
        QTest::newRow("utf-16") << QByteArray("\xFF\xFE"
                                              "F\0l\0o\0w\0")
                                << 0 << qint64(0) << "UTF-16";
    }
    void badInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, valueColumn);
        QFETCH(qint64, line);
        QFETCH(QString, message);
        LogError e;
        LogChoice c;
        c.valueColumn = valueColumn;
        // Only rows that start with a "Time" header read their first column as time; the others
        // read values alone.
        if (bytes.startsWith("Time")) {
            c.timeColumn = 0;
            c.timeFormat = LogTimeFormat::YearMonthDay;
        }
        QVERIFY(!Read(bytes, c, &e));
        QCOMPARE(e.line, line);
        QVERIFY2(e.message.contains(message), qPrintable(e.text()));
    }

    void longLineIsRefused()
    {
        QByteArray bytes("Flow\n50\n");
        bytes += QByteArray(LogLineLimit + 10, '7') + "\n";
        LogError e;
        // A default LogChoice is enough, because the line is refused before any column is looked
        // at.
        QVERIFY(!Read(bytes, LogChoice{}, &e));
        QCOMPARE(e.line, 3);
        QVERIFY2(e.message.contains("longer than 1 MB"), qPrintable(e.message));
    }

    void sourceIsKeptAndNotedUnderTheDutyTable()
    {
        DutyLogResult r;
        r.timed = true;
        r.firstTime = *ParseLogTime("2024-01-01 00:00", LogTimeFormat::YearMonthDay);
        r.lastTime = *ParseLogTime("2024-12-31 23:45", LogTimeFormat::YearMonthDay);
        r.periodHours = 100;
        r.coveredHours = 98.14;
        ExtensionSettings settings;
        // Before anything is recorded, the settings give no note at all.
        QCOMPARE(DutyLogSourceLine(settings), QString());
        RecordDutyLogSource(settings, "trend.csv", r);
        QCOMPARE(settings.stored("duty.source"), QStringLiteral("trend.csv"));
        QCOMPARE(settings.stored("duty.period"), QStringLiteral("2024-01-01 00:00 - 2024-12-31 23:45"));
        // The coverage is stored with one decimal: 98.14 becomes "98.1".
        QCOMPARE(settings.stored("duty.coverage"), QStringLiteral("98.1"));
        const QString note = DutyLogSourceLine(settings);
        // The note has two lines, split by CRLF: the file's name, then the period and the
        // coverage.
        QCOMPARE(note,
                 "Duty cycle from logged data: trend.csv\r\n2024-01-01 00:00 - 2024-12-31 23:45, 98.1 % coverage");

        // Without a log the report is the template's, element for element; with one it has the note.
        ReportInputs in;
        // Without a note the report has exactly the template's elements; with one it has a single
        // extra DUTY_SOURCE element.
        const ReportDocument plain = EnergyReportBeforePrint(EnergyReportTemplate(), in);
        QCOMPARE(plain.size(), EnergyReportTemplate().size());
        QVERIFY(!FindElement(plain, "DUTY_SOURCE"));
        in.dutySourceNote = note;
        const ReportDocument noted = EnergyReportBeforePrint(EnergyReportTemplate(), in);
        QCOMPARE(noted.size(), plain.size() + 1);
        const ReportElement *e = FindElement(noted, "DUTY_SOURCE");
        QVERIFY(e);
        QCOMPARE(e->lines().size(), 2);
        // Under the duty table's last row, inside the frame and above the savings table.
        const ReportElement *lastRow = FindElement(noted, "TIMEP_10");
        // The note's box must begin at or below the bottom of TIMEP_10 and end above the top of
        // LINER1.
        QVERIFY(e->box.top() >= lastRow->box.bottom() && e->box.bottom() < FindElement(noted, "LINER1")->box.top());
    }

    // Defined after GeneratedLog, which it needs.
    void aMillionReadingsStream();
};

// A log of fixed-width lines made as they are read, so a million readings need no memory and no disk:
// minute i holds flow 10 + i mod 91 (10 … 100 %).
class GeneratedLog : public QIODevice
{
public:
    // 19 characters of time, a comma, a value padded to three digits, ".0" and the newline add up
    // to 26, which is true of every line.
    static constexpr qint64 LineWidth = 26; // "2024-01-01 00:00:00,100.0\n"
    explicit GeneratedLog(qint64 lines)
        : m_lines(lines)
    {
        // Opens itself in the constructor, so the device can go straight to PreviewLog.
        open(ReadOnly);
    }
    // The size is worked out from the line count, and no data is held.
    qint64 size() const override { return m_lines * LineWidth; }
    // Reports random access, so QIODevice allows seeking anywhere on the device.
    bool isSequential() const override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 n = 0;
        while (n < maxSize && pos() + n < size()) {
            const qint64 at = pos() + n;
            const QByteArray line = lineAt(at / LineWidth);
            const qint64 from = at % LineWidth;
            const qint64 take = std::min(maxSize - n, LineWidth - from);
            std::memcpy(data + n, line.constData() + from, size_t(take));
            n += take;
        }
        return n;
    }
    // Writing is refused with -1.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray lineAt(qint64 i) const
    {
        // Line i is minute i after the start: i = 61 is 01:01.
        const QDateTime t = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).addSecs(60 * i);
        // rightJustified keeps the value three digits wide (10 becomes "010"); 10 + i % 91 runs
        // from 10 to 100 and starts again at 10 when i = 91.
        return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1() + ',' +
               QByteArray::number(10 + i % 91).rightJustified(3, '0') + ".0\n";
    }
    qint64 m_lines;
};

void TestDutyLog::aMillionReadingsStream()
{
    GeneratedLog log(1'000'000);
    LogError e;
    const std::optional<LogPreview> p = PreviewLog(log, &e);
    QVERIFY2(p, qPrintable(e.text()));
    // The first line is already a reading, so the format has no header.
    QVERIFY(!p->format.header);
    LogChoice c;
    c.valueColumn = 1;
    c.timeColumn = 0;
    c.timeFormat = p->timeFormat;
    qint64 reported = 0;
    // The callback keeps the last done count it was given and returns true every time.
    const std::optional<DutyLogResult> r = ReadDutyLog(log, p->format, c, &e, [&](qint64 done, qint64) {
        reported = done;
        return true;
    });
    QVERIFY2(r, qPrintable(e.text()));
    // Every one of the million lines is used.
    QCOMPARE(r->used, 1'000'000);
    QVERIFY(reported > 0);
    // Flows 10 … 100 in equal numbers (1,000,000 = 10,989 × 91 + 1 more at 10 %): the 10 % point holds
    // 10 … 15 (6 values), 20 % … 90 % ten each, 100 % 96 … 100 (5).
    QCOMPARE(r->percent, (Percent{5, 11, 11, 11, 11, 11, 11, 11, 11, 7}));
    // The trend is capped at Capacity points and still fills more than half of them.
    QVERIFY(r->trend.size() > LogTrend::Capacity / 2 && r->trend.size() <= LogTrend::Capacity);
    // One reading a minute: 999,999 minutes between the first and the last reading, plus one step
    // for the last, make 1,000,000 minutes.
    QCOMPARE(r->periodHours, 1'000'000.0 / 60);
}

QTEST_MAIN(TestDutyLog)
#include "tst_dutylog.moc"
