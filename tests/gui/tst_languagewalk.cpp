// Every window and page, walked in English and in German: no English giveaway in the German interface, and
// no window that gives two of its controls one accelerator key.
#include "ProgramFixture.h"
#include "gui/analysis/CalculationOverview.h"
#include "gui/analysis/EconomicsDialog.h"
#include "gui/analysis/GraphTypeDialog.h"
#include "gui/analysis/RealisticComparisonDialog.h"
#include "gui/analysis/SystemLossesDialog.h"
#include "gui/app/AboutDialog.h"
#include "gui/app/ApplicationChoiceDialog.h"
#include "gui/app/GuideWindow.h"
#include "gui/app/HelpWindow.h"
#include "gui/app/SaveChangesDialog.h"
#include "gui/app/Translations.h"
#include "gui/app/WelcomeScreen.h"
#include "gui/dutylog/DutyLogDialog.h"
#include "gui/formulas/FormulaWindow.h"
#include "gui/reports/EmailReportDialog.h"
#include "gui/reports/ReportFormatDialog.h"
#include "gui/reports/ReportPreview.h"
#include "gui/setup/CompanyLogoDialog.h"
#include "gui/setup/ProgramSetupDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocument>
#include <QtTest>

namespace {

// A label's or button's text as the user reads it: no markup, no accelerator ampersand.
QString Plain(QString text)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    // "&&" stands for a literal ampersand. It is parked as \x01 while the single accelerator
    // ampersands are removed, then restored. For example, "Save &As && Close" becomes "Save As &
    // Close".
    return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// The accelerator letter of a text, or none.
QChar Mnemonic(const QString &text)
{
    // The result is empty when the text has no accelerator ampersand.
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty())
        return {};
    // Takes the key of the first combination, renders it as text, keeps its last character and
    // uppercases it. "&Open" gives the sequence Alt+O, whose text ends in "O". So "&open" and
    // "&Open" count as the same letter.
    return QKeySequence(key[0].key()).toString().back().toUpper();
}

struct Seen
{
    // Every text the user could read, gathered so the German test can search it for English words.
    QStringList texts;
    // One readable line per accelerator letter that has more than one owner in the same view.
    QStringList clashes;
};

// What the user sees of a window now: its title, tab names, and every visible label, button, group box and list.
// Accelerators count within what is visible at once, tab names included.
void Look(QWidget &window, const QString &where, Seen &seen)
{
    // The window title is collected as text, but it never carries an accelerator.
    seen.texts << window.windowTitle();
    // Maps each accelerator letter to every owner that uses it. A letter holding two or more
    // owners is a clash.
    QMultiHash<QChar, QString> keys;
    // Text without an accelerator is skipped. An owner is recorded as its prefix followed by the
    // quoted plain text.
    auto key = [&](const QString &text, const QString &name) {
        const QChar k = Mnemonic(text);
        if (!k.isNull())
            keys.insert(k, name + u'"' + Plain(text) + u'"');
    };
    // All tab names of a visible tab widget are counted, not just the current page's, because the
    // tab bar shows every name at once.
    for (QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            seen.texts << Plain(tabs->tabText(i));
            key(tabs->tabText(i), QStringLiteral("tab "));
        }
    }
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // Skips hidden widgets and widgets that belong to another top-level window, such as an
        // open child dialog. Each window's accelerators are counted only against its own.
        if (!w->isVisible() || w->window() != &window)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            seen.texts << Plain(label->text());
            // A label's accelerator only acts when the label has a buddy, so only then does it
            // count toward clashes.
            if (label->buddy())
                key(label->text(), label->objectName() + u' ');
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            seen.texts << Plain(button->text()) << button->toolTip();
            key(button->text(), button->objectName() + u' ');
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            seen.texts << Plain(group->title());
            // A group box title takes focus through its accelerator only when the box is
            // checkable.
            if (group->isCheckable())
                key(group->title(), group->objectName() + u' ');
        } else if (auto *list = qobject_cast<QComboBox *>(w)) {
            // Combo box entries are collected for the language check. They carry no accelerator.
            for (int i = 0; i < list->count(); ++i)
                seen.texts << list->itemText(i);
        }
    }
    // One line per clashing letter, such as "setup page 2: Alt+S on tab "Setup", btnSave "Save"".
    for (const QChar k : keys.uniqueKeys()) {
        const QStringList owners = keys.values(k);
        if (owners.size() > 1)
            seen.clashes << QStringLiteral("%1: Alt+%2 on %3").arg(where, k, owners.join(QLatin1String(", ")));
    }
}

// Saves a picture of the window when KELVADRA_SHOTS names a folder, for looking at by eye.
void Shot(QWidget &window, const QString &where)
{
    // A window named "setup page 2" in the German interface is saved as "de-setup-page-2.png" in
    // that folder.
    const QString folder = qEnvironmentVariable("KELVADRA_SHOTS");
    if (!folder.isEmpty())
        window.grab().save(QStringLiteral("%1/%2-%3.png")
                               .arg(folder, GermanInterface() ? QStringLiteral("de") : QStringLiteral("en"),
                                    QString(where).replace(u' ', u'-')));
}

// Shows a window, looks at each page of its page control (if any), hides it again.
void Walk(QWidget &window, const QString &name, Seen &seen)
{
    // The window is shown first, because Look skips every widget that is not visible.
    window.show();
    QTabWidget *pages = window.findChild<QTabWidget *>();
    // The first tab widget found is used only when it belongs to this window and not to a child
    // window.
    if (pages && pages->window() == &window) {
        for (int i = 0; i < pages->count(); ++i) {
            // Each page is made current in turn, because widgets on the other pages are hidden and
            // Look would miss them.
            pages->setCurrentIndex(i);
            const QString where = QStringLiteral("%1 page %2").arg(name).arg(i + 1);
            Look(window, where, seen);
            Shot(window, where);
        }
        // Returns to the first page so the window is left as it was found.
        pages->setCurrentIndex(0);
    } else {
        Look(window, name, seen);
        Shot(window, name);
    }
    window.hide();
}

// The same walk serves both languages, so the texts collected in English and in German come from
// the same windows and pages.
Seen WalkEverything()
{
    Seen seen;
    ProgramFixture fx;
    ProgramWindows &w = *fx.windows;
    w.setup->Load_OPT2();
    Walk(*w.main, QStringLiteral("main window"), seen);
    Walk(*w.welcome, QStringLiteral("welcome"), seen);
    Walk(*w.applicationChoice, QStringLiteral("application choice"), seen);
    Walk(*w.guide, QStringLiteral("guide"), seen);
    Walk(*w.about, QStringLiteral("about"), seen);
    Walk(*w.setup, QStringLiteral("setup"), seen);
    Walk(*w.logo, QStringLiteral("logo"), seen);
    Walk(*w.analysis, QStringLiteral("analysis"), seen);
    Walk(*w.overview, QStringLiteral("overview"), seen);
    Walk(*w.formulas, QStringLiteral("formulas"), seen);
    Walk(*w.formulas2, QStringLiteral("metric formulas"), seen);
    // These dialogs are built directly with default-constructed inputs. The walk only looks at
    // their texts.
    GraphTypeDialog graphType(fx.state);
    Walk(graphType, QStringLiteral("graph type"), seen);
    SystemLossesDialog losses(ExtensionSettings{}, Separators{});
    Walk(losses, QStringLiteral("system and losses"), seen);
    RealisticComparisonDialog comparison(ResultsView{}, ResultsView{});
    Walk(comparison, QStringLiteral("cube law vs your system"), seen);
    EconomicsDialog economics(EconomicsView{}, EconomicsInputs{});
    Walk(economics, QStringLiteral("economics"), seen);
    // The log import, after it has read a small log.
    QFile log(fx.dir.filePath(QStringLiteral("trend.csv")));
    if (log.open(QIODevice::WriteOnly))
        log.write("Time,Flow %\n2024-01-01 00:00,80\n2024-01-01 00:15,60\n2024-01-01 00:30,60\n");
    log.close();
    DutyLogDialog dutyLog(log.fileName(), {1, 2, 9, 17, 24, 17, 13, 11, 6, 0});
    // Waits for the dialog to finish reading, so the walk sees it with the log's contents in
    // place.
    dutyLog.waitForReading();
    Walk(dutyLog, QStringLiteral("duty from a log"), seen);
    SaveChangesDialog savePrompt;
    Walk(savePrompt, QStringLiteral("save prompt"), seen);
    HelpWindow help;
    Walk(help, QStringLiteral("help"), seen);
    // Both actions do nothing. The walk never presses the preview's buttons.
    const ReportPreview::Actions nothing{[] {},
                                         [] {
                                         }};
    ReportPreview preview(fx.ui, ReportDocument{}, nothing);
    Walk(preview, QStringLiteral("report preview"), seen);
    EmailReportDialog mail(fx.ui);
    Walk(mail, QStringLiteral("e-mail"), seen);
    // One format dialog is walked per listed format, each under a name such as "export " followed
    // by ReportFormatName of that format.
    for (const ReportFormat format : {ReportFormat::Rtf, ReportFormat::Jpeg}) {
        ReportFormatDialog options(format);
        Walk(options, QStringLiteral("export ") + ReportFormatName(format), seen);
    }
    return seen;
}

} // namespace

// englishHasNoAcceleratorClash must run first. germanReadsGerman installs the German tables for
// the rest of the run.
class TestLanguageWalk : public QObject
{
    Q_OBJECT

private slots:
    void englishHasNoAcceleratorClash()
    {
        const Seen seen = WalkEverything();
        // This confirms the walk really collected texts, so an empty collection cannot pass the
        // clash check.
        QVERIFY(seen.texts.contains(QStringLiteral("Energy Estimation")));
        QVERIFY2(seen.clashes.isEmpty(), qPrintable(seen.clashes.join(u'\n')));
    }

    // Last: the German tables stay installed.
    void germanReadsGerman()
    {
        // Every window the second walk creates is built with the German tables installed.
        QVERIFY(InstallGermanTranslations(*QCoreApplication::instance()));
        const Seen seen = WalkEverything();
        QVERIFY(seen.texts.contains(QStringLiteral("Einsparberechnung")));
        // The results page's carbon heading, two labels joined into one hyphenated word.
        QVERIFY(seen.texts.contains(QStringLiteral("CO2-Einsparung:")));
        // The check is case-sensitive and matches whole words only, so an English word must stand
        // alone to count.
        static const QRegularExpression giveaway(
            QStringLiteral("\\b(Fan|Fans|Estimation|Savings|None|Immediately|Cents)\\b"));
        QStringList english;
        for (const QString &text : seen.texts) {
            if (giveaway.match(text).hasMatch())
                english << text;
        }
        // The same label can appear on many windows and pages, so each giveaway is listed only
        // once.
        english.removeDuplicates();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
        // Clashes are checked again in German, because translated texts choose their own
        // accelerator letters.
        QVERIFY2(seen.clashes.isEmpty(), qPrintable(seen.clashes.join(u'\n')));
    }
};

QTEST_MAIN(TestLanguageWalk)
#include "tst_languagewalk.moc"
