// The help in both languages: every page exists in German, the German interface shows the German
// pages and the English one the English pages, the German pages link only among themselves, and a
// page not written in German yet is shown in English.
#include "ProgramFixture.h"
#include "WidgetActions.h"

#include "gui/app/HelpWindow.h"
#include "gui/app/Translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

namespace {

// The English pages as written, not as embedded: the test adds an English-only page of its own.
QStringList EnglishPages()
{
    // QDir::Name sorts the list so it can be compared entry by entry with GermanPages. Only
    // regular files matching *.htm are listed, so a stylesheet or a subfolder next to the pages is
    // ignored.
    return QDir(QStringLiteral(KELVADRA_HELP_SOURCES)).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
}

QStringList GermanPages()
{
    // Lists the German pages in the Qt resource tree under :/help/de, sorted the same way as
    // EnglishPages. The two lists compare equal only when every file name matches, in the same
    // order.
    return QDir(QStringLiteral(":/help/de")).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
}

// Returns an empty string when the file cannot be opened, and callers treat empty as missing. An
// existing but empty file therefore counts as missing too.
QString Read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The bytes are decoded as UTF-8, so umlauts in the German pages come through as letters for
    // the wording checks.
    return QString::fromUtf8(file.readAll());
}

// QTextDocument parses the HTML and drops tags and entities. The wording checks then run on the
// words a reader sees: "&amp;" becomes "&", and text split across tags reads as one.
QString PlainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Holds one link found by Links. tag is the lowercased tag name, "a" or "link", and href is the
// attribute value exactly as written, not yet resolved against the page.
struct Link
{
    QString tag;
    QString href;
};

// The href of every <a> and <link> tag.
QList<Link> Links(const QString &html)
{
    // Group 1 captures the tag name and group 2 the href. The \b after the name keeps "<abbr" or
    // "<article" from matching as "a". The case-insensitive option also matches "<A HREF=". Only
    // double-quoted href values are captured. The pattern is static, so it is compiled once.
    static const QRegularExpression tag(QStringLiteral("<(a|link)\\b[^>]*\\bhref\\s*=\\s*\"([^\"]*)\""),
                                        QRegularExpression::CaseInsensitiveOption);
    QList<Link> links;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The tag name is lowercased, so callers can compare it with "link" whatever case the page
        // used.
        links.append({m.captured(1).toLower(), m.captured(2)});
    }
    return links;
}

// What the help window shows for topic, asked for as the program asks for it.
struct ShownHelp
{
    // The URL the help window reports as loaded. It stays empty, along with text, when no visible
    // window came up, so the callers' URL comparisons fail.
    QUrl page;
    QString text;
};

// Each call builds its own ProgramFixture, which goes out of scope on return. The topic is asked
// for through the main window's GetHelp, the same entry point the program uses.
ShownHelp ShowHelp(const QString &topic)
{
    ProgramFixture fx;
    fx.main().GetHelp(topic);
    HelpWindow *help = fx.main().helpWindow();
    // A missing or hidden window gives an empty ShownHelp rather than stopping here. The caller's
    // QCOMPARE on the page then reports the failure with the topic's data row.
    if (!help || !help->isVisible())
        return {};
    // The text is taken from the child named HelpText while the window is still open.
    ShownHelp shown{help->page(), help->findChild<QTextBrowser *>(QStringLiteral("HelpText"))->toPlainText()};
    help->close();
    return shown;
}

// This is the shared data table for both interface tests. Each row gives a topic, a phrase that
// may appear only on its English page and one that may appear only on its German page. One row can
// therefore prove which language was shown, in either direction.
void PageWords()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("contents") << "HLP_CONTENTS"
                              << "Working with projects"
                              << "Arbeiten mit Projekten";
    QTest::newRow("step 1") << "STEP1"
                            << "Customer Information"
                            << "Kundendaten";
    // The STEP2 page covers steps 2 and 3. topicIsNeverAPath requires that there is no STEP3
    // topic.
    QTest::newRow("steps 2 and 3") << "STEP2"
                                   << "Duty cycle"
                                   << "Lastprofil";
    QTest::newRow("step 4") << "STEP4"
                            << "Payback time"
                            << "Amortisationszeit";
    QTest::newRow("step 5") << "STEP5"
                            << "Energy Graphs"
                            << "Energiediagramme";
    QTest::newRow("step 6") << "STEP6"
                            << "Final Report"
                            << "Bericht";
    QTest::newRow("formulas") << "FORMULAS"
                              << "Ohm's law"
                              << "Ohmsches Gesetz";
}

} // namespace

// Qt Test runs private slots in the order they are declared, and the tests depend on that order.
// englishInterfaceShowsEnglish must run before germanUserGetsTheGermanTable installs the tables.
// Every later slot relies on those tables staying installed.
class TstHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void everyPageHasAGermanCounterpart()
    {
        const QStringList english = EnglishPages();
        // This floor is the seven topics of PageWords. Without it, an empty source folder would
        // pass, because an empty German list equals an empty English list.
        QVERIFY(english.size() >= 7);
        QCOMPARE(GermanPages(), english);
        for (const QString &name : english) {
            const QString german = Read(QStringLiteral(":/help/de/") + name);
            QVERIFY2(!german.isEmpty(), qPrintable(name));
            // Rejects a German page that is a byte-for-byte copy of the English resource of the
            // same name.
            QVERIFY2(german != Read(QStringLiteral(":/help/") + name), qPrintable(name + " is the English page"));
            // This is an exact substring test, so the attribute must be written in this spelling
            // and quoting.
            QVERIFY2(german.contains(QLatin1String("<html lang=\"de\">")), qPrintable(name));
        }
    }

    void germanLinksStayInGerman()
    {
        for (const QString &name : GermanPages()) {
            // The page is given a qrc URL so relative hrefs resolve as they do in the help
            // browser. For example, "STEP4.htm#a" on qrc:/help/de/STEP1.htm resolves to
            // qrc:/help/de/STEP4.htm#a, and "../help.css" resolves to qrc:/help/help.css.
            const QUrl page(QStringLiteral("qrc:/help/de/") + name);
            // Prefixing ':' to the URL path "/help/de/X.htm" gives back the resource path
            // ":/help/de/X.htm".
            const QList<Link> links = Links(Read(u':' + page.path()));
            // At least two links are required, so a page whose only link is its stylesheet fails.
            QVERIFY2(links.size() > 1, qPrintable(name));
            for (const Link &link : links) {
                const QUrl target = page.resolved(QUrl(link.href));
                const QString where = name + QLatin1String(": ") + link.href;
                if (link.tag == u"link") {
                    // The English pages' stylesheet, shared.
                    QCOMPARE(target, QUrl(QStringLiteral("qrc:/help/help.css")));
                    QVERIFY2(QFile::exists(QStringLiteral(":/help/help.css")), qPrintable(where));
                    continue;
                }
                // Every <a> target must stay under qrc:/help/de/. An absolute web address or a
                // link up to an English page fails here, and the message names the page and the
                // href.
                QVERIFY2(target.scheme() == u"qrc" && target.path().startsWith(QLatin1String("/help/de/")),
                         qPrintable(where));
                const QString targetHtml = Read(u':' + target.path());
                QVERIFY2(!targetHtml.isEmpty(), qPrintable(where));
                // An anchor must appear in the target as name="…" or id="…". This is a plain
                // substring search, so the attribute must use double quotes.
                if (target.hasFragment()) {
                    const QString anchor = target.fragment();
                    QVERIFY2(targetHtml.contains(QStringLiteral("name=\"%1\"").arg(anchor)) ||
                                 targetHtml.contains(QStringLiteral("id=\"%1\"").arg(anchor)),
                             qPrintable(where));
                }
            }
        }
    }

    // The project's agreed German terms and typography, checked on the text a reader sees.
    void germanPagesKeepTheAgreedWording_data()
    {
        // Each row is a regular expression for wording that must not appear in the text of any
        // German page.
        QTest::addColumn<QString>("avoided");
        // The negative lookbehind lets "Frequenzumrichter" through but rejects "Umrichter" or
        // "umrichter" on its own.
        QTest::newRow("Umrichter alone") << "(?<!Frequenz)[Uu]mrichter";
        QTest::newRow("Lüfter for a fan") << "Lüfter";
        QTest::newRow("Energieschätzung") << "Energieschätzung";
        QTest::newRow("Kundeninformationen") << "Kundeninformation";
        QTest::newRow("Abschlussbericht") << "Abschlussbericht";
        QTest::newRow("je for pro") << "\\bje\\b";
        QTest::newRow("Kg") << "\\bKg\\b";
        // A digit directly followed by a percent sign fails: "80%" is rejected, "80 %" passes.
        QTest::newRow("no space before %") << "\\d%";
        QTest::newRow("space before a colon") << "\\s:";
        // Rejects a decimal point with one or two digits after it, such as "2.5" or "3.25", while
        // "2,5" passes. A run of three or more digits after the point does not match, because \b
        // cannot fall between two digits.
        QTest::newRow("decimal point") << "\\b\\d+\\.\\d{1,2}\\b";
        // The lookahead catches a straight or English opening double quote just before a word,
        // such as “Wert. The German low opening quote is not in the class.
        QTest::newRow("English quotes") << "[\"“](?=\\w)";
    }

    void germanPagesKeepTheAgreedWording()
    {
        QFETCH(QString, avoided);
        // UseUnicodePropertiesOption makes \b and \w treat letters such as ä or ü as word
        // characters. Without it, a word boundary could fall inside a German word, and "\bje\b"
        // could match part of one.
        const QRegularExpression pattern(avoided, QRegularExpression::UseUnicodePropertiesOption);
        // An invalid pattern would never match, which would let every page pass silently, so
        // validity is checked first.
        QVERIFY(pattern.isValid());
        const QStringList pages = GermanPages();
        QVERIFY(!pages.isEmpty());
        for (const QString &name : pages) {
            const QString text = PlainText(Read(QStringLiteral(":/help/de/") + name));
            const QRegularExpressionMatch m = pattern.match(text);
            // On failure the message names the page and shows the text around the match, starting
            // about 30 characters before it.
            QVERIFY2(!m.hasMatch(), qPrintable(name + QLatin1String(": ...") + text.mid(m.capturedStart() - 30, 60)));
        }
    }

    void englishInterfaceShowsEnglish_data() { PageWords(); }

    // Must run before the German table is installed.
    void englishInterfaceShowsEnglish()
    {
        QFETCH(QString, topic);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // main sets LANGUAGE to de, yet no table is installed yet, so the interface must still be
        // English at this point.
        QVERIFY(!GermanInterface());
        const ShownHelp shown = ShowHelp(topic);
        // In English the page sits directly under qrc:/help/, with no language folder.
        QCOMPARE(shown.page, QUrl(QStringLiteral("qrc:/help/%1.htm").arg(topic)));
        QVERIFY2(shown.text.contains(english), qPrintable(shown.text.left(200)));
        // The German phrase must be absent as well, so a page mixing both languages fails.
        QVERIFY(!shown.text.contains(german));
    }

    void germanUserGetsTheGermanTable()
    {
        // With LANGUAGE=de set in main, installing the tables must succeed. Afterwards
        // GermanInterface reports true for the rest of the run.
        QVERIFY(InstallTranslations(*QCoreApplication::instance()));
        QVERIFY(GermanInterface());
    }

    void germanInterfaceShowsGerman_data() { PageWords(); }

    void germanInterfaceShowsGerman()
    {
        QFETCH(QString, topic);
        QFETCH(QString, english);
        QFETCH(QString, german);
        const ShownHelp shown = ShowHelp(topic);
        // The same topics now resolve into the de folder.
        QCOMPARE(shown.page, QUrl(QStringLiteral("qrc:/help/de/%1.htm").arg(topic)));
        QVERIFY2(shown.text.contains(german), qPrintable(shown.text.left(200)));
        QVERIFY(!shown.text.contains(english));
    }

    // Both the Contents and Back buttons must keep to German pages. Back returning to STEP4 shows
    // that the history holds the German URL of the page first asked for.
    void germanContentsButtonShowsGermanContents()
    {
        ProgramFixture fx;
        fx.main().GetHelp(QStringLiteral("STEP4"));
        HelpWindow *help = fx.main().helpWindow();
        QVERIFY(help);
        clickButton(*help, QStringLiteral("HelpContents"));
        QCOMPARE(help->page(), QUrl(QStringLiteral("qrc:/help/de/HLP_CONTENTS.htm")));
        clickButton(*help, QStringLiteral("HelpBack"));
        QCOMPARE(help->page(), QUrl(QStringLiteral("qrc:/help/de/STEP4.htm")));
        help->close();
    }

    void missingGermanPageFallsBackToEnglish()
    {
        QVERIFY(GermanInterface());
        // The page exists only in the English set that the test adds itself. This check confirms
        // the fallback path is taken, not a German page that was added later.
        QVERIFY(!QFile::exists(QStringLiteral(":/help/de/ENGLISH_ONLY.htm")));
        const ShownHelp shown = ShowHelp(QStringLiteral("ENGLISH_ONLY"));
        // The fallback URL has no de folder, and the English text must actually be shown.
        QCOMPARE(shown.page, QUrl(QStringLiteral("qrc:/help/ENGLISH_ONLY.htm")));
        QVERIFY(shown.text.contains(QLatin1String("This page has no German counterpart")));
    }

    // The German folder does not make paths acceptable as topics.
    void topicIsNeverAPath_data()
    {
        QTest::addColumn<QString>("topic");
        // Each row must give an empty URL: a subfolder written with / or \, a climb out with "..",
        // or a topic with no page at all.
        QTest::newRow("German folder") << "de/STEP1";
        QTest::newRow("German folder, backslash") << "de\\STEP1";
        QTest::newRow("out of the German folder") << "../STEP1";
        QTest::newRow("no such page") << "STEP3";
    }

    void topicIsNeverAPath()
    {
        QFETCH(QString, topic);
        QVERIFY(GermanInterface());
        // This is checked with the German interface active, where pages are looked up in the de
        // folder.
        QVERIFY(HelpPageUrl(topic).isEmpty());
    }
};

int main(int argc, char **argv)
{
    // A German user; the tables are installed by the test, once the English cases have run.
    qputenv("LANGUAGE", "de");
    // QApplication is created after qputenv, so the language setting is already in the environment
    // when the application starts.
    QApplication app(argc, argv);
    TstHelpPages test;
    // qExec runs the private slots in declaration order, which the class relies on.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helppages.moc"
