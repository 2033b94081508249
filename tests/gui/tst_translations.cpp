/*
 * Checks that the German translation tables, once installed, reach every place that shows text:
 * widget captions, Qt's own dialog buttons, texts the core builds, and sentences the results
 * assemble. QTest runs the private slots in the order they are declared, and the slots depend on
 * that order. englishUntilInstalled needs no translator yet, installFollowsTheUserLanguage
 * installs one, and every slot after it expects German. main sets LANGUAGE before the application
 * exists, so the system locale reports German.
 */
#include "ControlNames.h"
#include "ScriptedPrompter.h"
#include "core/engine/ComputeEstimate.h"
#include "core/engine/DutyCycle.h"
#include "core/engine/EstimateInputs.h"
#include "core/engine/ResultsRows.h"
#include "core/params/ParameterTable.h"
#include "core/params/ProjectState.h"
#include "core/setup/PreferenceDefaults.h"
#include "core/setup/SettingsStore.h"
#include "gui/app/QtUi.h"
#include "gui/app/SaveChangesDialog.h"
#include "gui/app/Translations.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Runs as a user whose interface language is German; the tables are only installed by the test.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs UI languages, in order of preference, with whether German should win. A
    // leading English beats a later German, while an unsupported language is passed over. "dsb"
    // shares only its first letter with "de" and must not count.
    void prefersGerman_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("german");
        QTest::newRow("German") << QStringList{"de-DE"} << true;
        QTest::newRow("Swiss German, underscore") << QStringList{"de_CH"} << true;
        QTest::newRow("English first") << QStringList{"en-US", "de-DE"} << false;
        QTest::newRow("unsupported first, then German") << QStringList{"fr-FR", "de"} << true;
        QTest::newRow("unsupported only") << QStringList{"fr-FR"} << false;
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("not a prefix match") << QStringList{"dsb"} << false;
    }

    // Runs once per row of prefersGerman_data; QFETCH reads that row's columns by their names.
    void prefersGerman()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, german);
        QCOMPARE(PrefersGerman(languages), german);
    }

    // Must run before the tables are installed.
    void englishUntilInstalled()
    {
        // With no translator installed, translate hands back the source text unchanged.
        QCOMPARE(QCoreApplication::translate("AnalysisWindow", "Never", "IDS_172"), QStringLiteral("Never"));
    }

    void installFollowsTheUserLanguage()
    {
        // On failure the message lists the system's UI languages, which shows whether the LANGUAGE
        // set in main reached the locale.
        QVERIFY2(PrefersGerman(QLocale::system().uiLanguages()),
                 qPrintable(QLocale::system().uiLanguages().join(u',')));
        // Installed on the application instance, so every later translate call in the slots below
        // goes through these tables.
        QVERIFY(InstallTranslations(*QCoreApplication::instance()));
    }

    void germanTexts()
    {
        QCOMPARE(QCoreApplication::translate("AnalysisWindow", "Never", "IDS_172"), QStringLiteral("Nie"));
        // The leading space belongs to the source text and is kept in the German text, so the word
        // stays apart from a number written in front of it.
        QCOMPARE(QCoreApplication::translate("AnalysisWindow", " Years", "IDS_173"), QStringLiteral(" Jahre"));
        QCOMPARE(QtUi::caption(MsgIcon::Error), QStringLiteral("Fehler"));
        QCOMPARE(QtUi::caption(MsgIcon::Confirmation), QStringLiteral("Bestätigen"));
        // The dialog is only built after the tables are installed, so its button texts come out
        // translated; the & marking the shortcut letter must survive translation.
        SaveChangesDialog prompt;
        QCOMPARE(prompt.findChild<QPushButton *>(SaveChangesButtons::Cancel)->text(), QStringLiteral("&Abbrechen"));
        // Qt's own table: the standard buttons of message boxes.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    // Texts the core makes: the price's sub-unit and the custom curves' default titles.
    void germanCoreTexts()
    {
        ProjectState project;
        // Switching to euro sets the currency's sub-unit text, which must come out in German.
        project.ApplyCurrencyMode(Currency::Euro);
        QCOMPARE(project.CurrencySubUnit, QStringLiteral("Cent"));
        QCOMPARE(PreferenceDefault(Pref::Custom1Title).defaultText, QStringLiteral("Eigene Kennlinie 1"));
        QVERIFY(PreferenceDefault(Pref::Custom2Title).defaultText.size() <= 30);
        // A store that holds no title yet reads the German default too.
        QTemporaryDir dir;
        // A fresh temporary folder holds no ini file, so the store is empty and reading a title
        // falls back to its default.
        const SettingsStore empty(dir.filePath(QStringLiteral("KVR.ini")));
        QCOMPARE(ReadStringPref(empty, Pref::Custom2Title), QStringLiteral("Eigene Kennlinie 2"));
    }

    // Words the results and the duty-cycle check assemble: German words, German spacing, English untouched.
    void germanAssembledTexts()
    {
        // A default-constructed ResultsTexts stays English even with the tables installed; only
        // ResultsTexts::Translated() gives the German words.
        const ResultsTexts english;
        QCOMPARE(english.none, QStringLiteral("None"));
        QCOMPARE(english.immediately, QStringLiteral("Immediately"));
        const ResultsTexts german = ResultsTexts::Translated();
        QCOMPARE(german.none, QStringLiteral("Keine"));
        QCOMPARE(german.immediately, QStringLiteral("Sofort"));

        // A fan with every default: its carbon sentence.
        ResultsSettings settings;
        // 0.705 is the factor that reappears in the expected coal sentence below.
        settings.factors = CarbonFactors{1.0, 0.705, 0.419, 0.55};
        ScriptedPrompter prompter;
        ParameterTable table(prompter);
        table.DefineAllParameters();
        EnergyEstimate estimate;
        ComputeEstimate(estimate, Application::Fan, EstimateInputs::FromParameters(table, settings.seps),
                        WorkingCurves::AfterStartup(), 0.7457, settings.seps);
        // The words are German, but the number keeps its decimal point: 0.705, not 0,705.
        QCOMPARE(BuildResults(estimate.of(Application::Fan), Application::Fan, settings).carbonSentence,
                 QStringLiteral("Geschätzte CO2-Einsparung für Strom aus Kohle mit 0.705 lbs CO2/kWh"));

        DutyTexts duty;
        // Every share is 10 except the first, which is 5. With the ten entries the expected sum
        // implies, that gives 5 + 9 × 10 = 95, so the check must fail. Its message puts a space
        // before %, and \r separates its two lines.
        duty.fill(QStringLiteral("10"));
        duty[0] = QStringLiteral("5");
        QCOMPARE(CheckDutyCycle(duty, Separators()).message,
                 QStringLiteral("Die Zeitanteile müssen zusammen 100 % ergeben.\rAktuelle Summe: 95 %"));
    }
};

int main(int argc, char **argv)
{
    // Set before QApplication is constructed, so the system locale already reports German when
    // installFollowsTheUserLanguage asks for it.
    qputenv("LANGUAGE", "de");
    QApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
