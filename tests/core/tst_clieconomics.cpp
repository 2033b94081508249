// The economics through kelvadra-cli: the JSON object, the table and the report's block, on and off.
#include "CliRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// Each setting becomes its own --set pair; on a failed run stderr is logged and the unparseable
// output yields an empty object.
QJsonObject estimateJson(const QStringList &sets)
{
    QStringList args{"estimate", Fixture(QStringLiteral("fan_defaults.KVD")), "--json"};
    for (const QString &s : sets)
        args << QStringLiteral("--set") << s;
    const CliRun r = RunCli(args);
    if (r.exitCode != 0)
        qWarning("%s", qPrintable(r.err));
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// Returns the first method with that name, or an empty object, whose lookups then read as
// undefined and convert to 0.
QJsonObject methodOf(const QJsonObject &economics, const char *method)
{
    for (const QJsonValue &v : economics[QStringLiteral("methods")].toArray()) {
        if (v[QStringLiteral("method")].toString() == QLatin1String(method))
            return v.toObject();
    }
    return {};
}

// A failed run returns empty bytes, which the caller's isEmpty check catches.
QByteArray report(const QString &folder, const QString &name, const QStringList &sets)
{
    const QString path = folder + u'/' + name;
    QStringList args{"report", Fixture(QStringLiteral("fan_defaults.KVD")), "--format", "html", "--output", path};
    for (const QString &s : sets)
        args << QStringLiteral("--set") << s;
    if (RunCli(args).exitCode != 0)
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestCliEconomics : public QObject
{
    Q_OBJECT

private slots:
    void offByDefault()
    {
        const QJsonObject o = estimateJson({});
        QVERIFY(!o.isEmpty());
        // With no settings the economics key must be absent entirely, not merely empty.
        QVERIFY(!o.contains(QStringLiteral("economics")));
    }

    // The defaults of a fan: three methods in the savings rows' order, 15 years of flows after year 0.
    void jsonObject()
    {
        const QJsonObject e = estimateJson({"economics=on"})[QStringLiteral("economics")].toObject();
        QCOMPARE(e[QStringLiteral("inputs")][QStringLiteral("lifeYears")].toInt(), 15);
        QCOMPARE(e[QStringLiteral("inputs")][QStringLiteral("peakFlow")].toDouble(), 100.0);
        const QJsonArray methods = e[QStringLiteral("methods")].toArray();
        QCOMPARE(methods.size(), 3);
        QCOMPARE(methods[0][QStringLiteral("method")].toString(), QStringLiteral("NoSpeedControl"));
        const QJsonObject damper = methodOf(e, "OutletDamper");
        const QJsonArray flows = damper[QStringLiteral("cashFlows")].toArray();
        // Year 0 plus 15 years of life gives 16 flows.
        QCOMPARE(flows.size(), 16);
        // Year 0 carries the negative outlay for the drive.
        QCOMPARE(flows[0].toDouble(), -12000.0);
        QVERIFY(damper[QStringLiteral("irr")].isDouble());
        QVERIFY(damper[QStringLiteral("discountedPayback")].toDouble() > 0.2);
    }

    // Flat price, no discount, one year: the NPV is the damper's saving less the drive; a maintenance burden
    // beyond every saving leaves no rate and no payback, written as null.
    void settingsTakeEffect()
    {
        // With zero discount, zero escalation and a one-year life, the NPV is one year's saving
        // minus the outlay, with nothing discounted.
        const QStringList flat{"economics=on", "economics.discount_rate=0", "economics.energy_escalation=0",
                               "economics.life_years=1"};
        const QJsonObject e = estimateJson(flat)[QStringLiteral("economics")].toObject();
        // The tolerance of 0.01 allows for rounding in the printed JSON.
        QVERIFY(std::fabs(methodOf(e, "OutletDamper")[QStringLiteral("npv")].toDouble() - 40278.80) < 0.01);
        // A maintenance delta larger than any saving leaves every year's flow negative.
        const QJsonObject lost =
            estimateJson(flat + QStringList{"economics.maintenance_delta=1000000"})[QStringLiteral("economics")]
                .toObject();
        // isNull is true only for a written JSON null; a missing key would be undefined and fail
        // this check.
        QVERIFY(methodOf(lost, "InletVane")[QStringLiteral("irr")].isNull());
        QVERIFY(methodOf(lost, "InletVane")[QStringLiteral("discountedPayback")].isNull());
    }

    void table()
    {
        const CliRun r = RunCli({"estimate", Fixture(QStringLiteral("fan_defaults.KVD")), "--set", "economics=on"});
        QCOMPARE(r.exitCode, 0);
        // The heading of the text table carries the default life, discount rate and escalation.
        QVERIFY(r.out.contains(QLatin1String("Life-Cycle Economics (15 years, 6 % discount, energy +2 %/year):")));
    }

    // Off, said or not, the report is today's to the byte; on, page 1 carries the block.
    void reportBlock()
    {
        QTemporaryDir dir;
        const QByteArray plain = report(dir.path(), "plain.html", {});
        // Other economics settings given alongside economics=off must not change the report
        // either.
        const QByteArray off = report(dir.path(), "off.html", {"economics=off", "economics.life_years=20"});
        const QByteArray on = report(dir.path(), "on.html", {"economics=on"});
        QVERIFY(!plain.isEmpty());
        // The off report must equal the one made without any settings, byte for byte.
        QCOMPARE(off, plain);
        QVERIFY(!plain.contains("Life-Cycle Economics"));
        QVERIFY(on.contains("Life-Cycle Economics"));
        QVERIFY(on.contains("15 years, 6 % discount, energy +2 %/year"));
    }
};

QTEST_GUILESS_MAIN(TestCliEconomics)
#include "tst_clieconomics.moc"
