#include "core/params/ProjectState.h"
#include "core/setup/PreferenceDefaults.h"
#include "gui/app/QtUi.h"
#include "gui/app/TSaveDialogMsg.h"
#include "gui/app/Translations.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

// Runs as a user whose interface language is German; the tables are only installed by the test.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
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

    void prefersGerman()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, german);
        QCOMPARE(PrefersGerman(languages), german);
    }

    // Must run before the tables are installed.
    void englishUntilInstalled()
    {
        QCOMPARE(QCoreApplication::translate("TFANFORM", "Never", "IDS_172"), QStringLiteral("Never"));
    }

    void installFollowsTheUserLanguage()
    {
        QVERIFY2(PrefersGerman(QLocale::system().uiLanguages()),
                 qPrintable(QLocale::system().uiLanguages().join(u',')));
        QVERIFY(InstallTranslations(*QCoreApplication::instance()));
    }

    void germanTexts()
    {
        QCOMPARE(QCoreApplication::translate("TFANFORM", "Never", "IDS_172"), QStringLiteral("Nie"));
        QCOMPARE(QCoreApplication::translate("TFANFORM", " Years", "IDS_173"), QStringLiteral(" Jahre"));
        QCOMPARE(QtUi::caption(MsgIcon::Error), QStringLiteral("Fehler"));
        QCOMPARE(QtUi::caption(MsgIcon::Confirmation), QStringLiteral("Bestätigen"));
        TSaveDialogMsg prompt;
        QCOMPARE(prompt.findChild<QPushButton *>(QStringLiteral("BitBtn3"))->text(), QStringLiteral("&Abbrechen"));
        // Qt's own table: the standard buttons of message boxes.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    // Texts the core makes: the price's sub-unit and the custom curves' default titles.
    void germanCoreTexts()
    {
        ProjectState project;
        project.ApplyCurrencyMode(0);
        QCOMPARE(project.CurrencySubUnit, QStringLiteral("Cent"));
        QCOMPARE(PreferenceDefault(Pref::Custom1Title).defaultText, QStringLiteral("Benutzerdefinierte Kennlinie 1"));
        QVERIFY(PreferenceDefault(Pref::Custom2Title).defaultText.size() <= 30);
    }
};

int main(int argc, char **argv)
{
    qputenv("LANGUAGE", "de");
    QApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
