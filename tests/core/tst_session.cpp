// The session module: the start-up defaults the CLI uses are what the program's first start leaves, and the
// small rules both share.
#include "ScriptedPrompter.h"
#include "core/AppState.h"
#include "core/session/ProjectSession.h"
#include "core/setup/SettingsStore.h"
#include "core/setup/SettingsTransfers.h"
#include "core/setup/SetupFields.h"

#include <QTemporaryDir>
#include <QTest>

// Checks that the CLI's start-up defaults equal what a first start over an empty store produces,
// that starting from defaults drops a previous project's values, and a few naming and application
// rules.
class TstSession : public QObject
{
    Q_OBJECT

private slots:
    // Two states share one scripted prompter: program runs the first-start load over an empty file
    // in a temporary folder, while cli only gets ApplyStartupDefaults. Every compared value must
    // match, so any drift between the defaults and what Load_OPT2 leaves fails here.
    void startupDefaultsAreAFirstStart()
    {
        // The program's first start: an empty store, loaded and written back.
        QTemporaryDir dir;
        ScriptedPrompter prompter;
        AppState program(prompter);
        program.params.DefineAllParameters();
        SettingsStore reg(dir.filePath(QStringLiteral("KVR.ini")));
        SetupFields fields;
        Load_OPT2(program, reg, fields);

        AppState cli(prompter);
        cli.params.DefineAllParameters();
        ApplyStartupDefaults(cli);

        // Tags 20 to 78 cover the curve, custom-control and carbon parameters; the analysis
        // parameters below 20 are not compared.
        for (int k = 20; k <= 78; ++k)
            QCOMPARE(cli.params.value(k), program.params.value(k));
        for (int c = 0; c < CurveCount; ++c) {
            for (int p = 0; p < FlowPointCount; ++p)
                QCOMPARE(cli.curves[CurveId(c)][p], program.curves[CurveId(c)][p]);
        }
        QCOMPARE(cli.project.Carbon.user, program.project.Carbon.user);
        QCOMPARE(cli.project.Carbon.coal, program.project.Carbon.coal);
        QCOMPARE(cli.project.Carbon.naturalGas, program.project.Carbon.naturalGas);
        QCOMPARE(cli.project.Carbon.oil, program.project.Carbon.oil);
        QCOMPARE(cli.project.CustomTitle1, program.project.CustomTitle1);
        QCOMPARE(cli.project.CustomTitle2, program.project.CustomTitle2);
        QCOMPARE(cli.project.CarbonFootprintTitle, program.project.CarbonFootprintTitle);
    }

    // Values are first moved away from their defaults, so each comparison below can only pass if
    // StartFromDefaults reset it. The test covers an analysis parameter (5), a carbon factor (74)
    // and two project fields.
    void startFromDefaultsForgetsThePreviousProject()
    {
        ScriptedPrompter prompter;
        AppState s(prompter);
        s.params.DefineAllParameters();
        s.params.setValue(5, 75);
        s.params.setValue(74, 3.5);
        s.project.CarbonFootprintMode = CarbonFuel::UserDefined;
        s.project.CarbonFootprintTitle = QStringLiteral("Peat");
        StartFromDefaults(s);
        QCOMPARE(s.params.value(5), 150.0f);
        QCOMPARE(s.params.value(74), 1.0f);
        QCOMPARE(s.project.CarbonFootprintMode, CarbonFuel::Coal);
        QVERIFY(s.project.CarbonFootprintTitle.isEmpty());
    }

    // ProjectBaseName drops the folder and only the last suffix, so "Plant A.v2.KVD" keeps ".v2".
    // SetLoadedApplication returns false for a code it refuses, here 3, and leaves the project as
    // it was.
    void smallRules()
    {
        ProjectState p;
        QCOMPARE(ProjectBaseName(p), QStringLiteral("Brisel_Project"));
        p.ProjectFileName = QStringLiteral("/plants/Plant A.v2.KVD");
        QCOMPARE(ProjectBaseName(p), QStringLiteral("Plant A.v2"));
        QCOMPARE(PowerFactorFor(true), 1.0);
        QCOMPARE(PowerFactorFor(false), 0.7457);
        QVERIFY(SetLoadedApplication(p, 2));
        QCOMPARE(p.ApplicationName, QStringLiteral("PUMP"));
        QCOMPARE(ApplicationOf(p), Application::Pump);
        // A cooling tower has no estimate: nothing changes.
        QVERIFY(!SetLoadedApplication(p, 3));
        QCOMPARE(p.ApplicationType, Application::Pump);
    }

    // A project never saved is proposed under its typed name, made fit for a file; a saved one keeps its file's.
    void proposedSaveName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("proposed");
        // A typed name is used as it stands, except that each "/" and ":" becomes "_". A name of
        // only blanks falls back to the same name ProjectBaseName gives an unnamed project. Once a
        // file exists, the typed name is ignored and the file's base name wins.
        QTest::newRow("never saved, named") << QString() << "Plant A"
                                            << "Plant A";
        QTest::newRow("never saved, a path typed") << QString() << "Hall 2/Fan: 3"
                                                   << "Hall 2_Fan_ 3";
        QTest::newRow("never saved, unnamed") << QString() << "  "
                                              << "Brisel_Project";
        QTest::newRow("saved") << "/plants/Mill.KVD"
                               << "Plant A"
                               << "Mill";
    }

    // ProjectFileName is set even when null, so each row starts from a project that is either
    // unsaved or saved under the given file.
    void proposedSaveName()
    {
        QFETCH(QString, file);
        QFETCH(QString, typed);
        QFETCH(QString, proposed);
        ProjectState p;
        p.ProjectFileName = file;
        QCOMPARE(ProposedProjectBaseName(p, typed), proposed);
    }
};

QTEST_GUILESS_MAIN(TstSession)
#include "tst_session.moc"
