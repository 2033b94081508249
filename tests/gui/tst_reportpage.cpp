// The Report page: preview, print and PDF export of the energy estimation report.
#include "ControlNames.h"
#include "PdfText.h"
#include "ProgramFixture.h"
#include "WidgetActions.h"
#include "core/charts/ChartView.h"
#include "core/files/TempFolder.h"
#include "core/reports/ReportTemplate.h"
#include "gui/app/Translations.h"
#include "gui/charts/AnalysisCharts.h"
#include "gui/reports/EmailReportDialog.h"
#include "gui/reports/ReportPreview.h"
#include "gui/setup/ProgramSetupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// The exact texts the scripted UI must receive when chart pictures cannot be written and when an
// export fails.
const QString ChartError = QStringLiteral("An error occurred building the graph estimation report!");
const QString ExportError = QStringLiteral("An error occurred during export of the report!");

// The analysis window of a started program on its Report page.
struct ReportPage
{
    // fx is declared before form, so it is constructed first and form's initializer can take the
    // analysis window from it.
    ProgramFixture fx;
    AnalysisWindow &form = fx.analysis();

    // preset goes to the fixture, which tests use to write settings values; then the options load,
    // the window is shown and made active, and each AnalysisButtons::Continue button is clicked in
    // turn, which controls() checks leaves PageControl1 on tab 4.
    explicit ReportPage(const std::function<void(SettingsStore &)> &preset = {})
        : fx({}, preset)
    {
        fx.windows->setup->Load_OPT2();
        form.show();
        QApplication::setActiveWindow(&form);
        const auto &buttons = AnalysisButtons::Continue;
        for (const QLatin1String b : buttons)
            clickButton(form, b);
    }
    // Aborts the whole run with qFatal when no child of that name and type exists, so callers can
    // take a reference without checking for null.
    template<class T = QWidget> T &get(const QString &name)
    {
        T *w = form.findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return *w;
    }
    QString text(const ReportDocument &doc, const char *element)
    {
        // An absent element yields "<missing>", so a comparison fails with a readable value
        // instead of crashing on a null pointer.
        const ReportElement *e = FindElement(doc, QLatin1String(element));
        return e ? e->text : QStringLiteral("<missing>");
    }
    // Prints through the scripted printer dialog into a PDF file; setup may change the printer first.
    PdfText print(const std::function<void(QPrinter &)> &setup = {})
    {
        // The previous file is removed first so ReadPdfText cannot pick up an earlier print when
        // this one writes nothing.
        const QString pdf = fx.dir.filePath(QStringLiteral("printed.pdf"));
        QFile::remove(pdf);
        // true accepts the scripted printer dialog; printingOnePageOrNone passes false to cancel
        // it. PDF output is set before setup runs, so setup can still change the page size or
        // range. pdf and setup are captured by reference, which holds only while the print happens
        // within the click below, as the file read right after also needs.
        fx.ui.expectPrintDialog(true, [&](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            if (setup)
                setup(p);
        });
        // Image6 is the page's print button.
        clickButton(form, QStringLiteral("Image6"));
        return ReadPdfText(pdf);
    }
};

// Saves a picture of a window when KELVADRA_SHOTS names a folder, for looking at by eye.
void Shot(QWidget &w, const char *name)
{
    // Does nothing unless the shots variable is set; otherwise saves name.png in that folder.
    const QByteArray folder = qgetenv("KELVADRA_SHOTS");
    if (!folder.isEmpty())
        w.grab().save(QString::fromLocal8Bit(folder) + u'/' + QLatin1String(name) + QLatin1String(".png"));
}

} // namespace

class TestReportPage : public QObject
{
    Q_OBJECT

private slots:
    void controls()
    {
        ReportPage r;
        // Tab 4 is the Report page, where the constructor's clicks end.
        QCOMPARE(r.get<QTabWidget>(QStringLiteral("PageControl1")).currentIndex(), 4);
        const std::pair<const char *, const char *> links[] = {{"Label233", "View Energy Estimation Report"},
                                                               {"Label235", "Print Energy Estimation Report"},
                                                               {"Label237", "Export Energy Estimation Report"},
                                                               {"Label242", "E-mail Energy Estimation Report"}};
        // The structured binding splits each pair into the label's object name and the phrase its
        // text must contain.
        for (const auto &[name, text] : links)
            QVERIFY(r.get<QLabel>(QLatin1String(name)).text().contains(QLatin1String(text)));
        // The buttons for preview, print, export and e-mail, which the later tests click by these
        // names.
        for (const char *image : {"Image9", "Image6", "Image7", "Image10"})
            QVERIFY(r.get<QToolButton>(QLatin1String(image)).isVisible());
        QCOMPARE(r.get<QLabel>(QStringLiteral("Label45")).text(), QStringLiteral("Export Format:"));
        auto &formats = r.get<QComboBox>(QStringLiteral("ExportSelection"));
        // Eight export formats; the first, the seventh and the last are checked by their text.
        QCOMPARE(formats.count(), 8);
        QCOMPARE(formats.itemText(0), QStringLiteral("PDF Format (Adobe Acrobat Reader)"));
        QCOMPARE(formats.itemText(6), QStringLiteral("Tiff (Tagged Image File Format)"));
        QCOMPARE(formats.itemText(7), QStringLiteral("Spreadsheet (XLSX)"));
        Shot(r.form, "report-page");

        // The chosen format is kept until the window is shown again.
        formats.setCurrentIndex(3);
        // Hiding and showing the window drops the choice of index 3 back to the first format.
        r.form.hide();
        r.form.show();
        QCOMPARE(formats.currentIndex(), 0);
    }

    void previewShowsTheReportAtFullSize()
    {
        ReportPage r;
        r.fx.ui.expectModal(
            [&](QDialog &d) {
                auto &preview = static_cast<ReportPreview &>(d);
                // Makes the widget lay out its pages now, so pageCount reports both pages.
                preview.previewWidget().updatePreview();
                QCOMPARE(preview.previewWidget().pageCount(), 2);
                // 1.0 means the report is shown at full size.
                QCOMPARE(preview.previewWidget().zoomFactor(), 1.0);
                QCOMPARE(r.text(preview.report(), "VFDCOST_FIELD"), QStringLiteral("$ 12,000"));
                // Collects the toolbar's action texts with the & mnemonic markers removed, so
                // "&Print..." compares equal to "Print...".
                const QStringList actions = [&] {
                    QStringList texts;
                    for (QAction *a : preview.findChild<QToolBar *>()->actions())
                        texts << a->text().remove(u'&');
                    return texts;
                }();
                for (const char *a : {"Print...", "Page Setup...", "Zoom In", "Zoom Out", "First Page", "Previous Page",
                                      "Next Page", "Last Page", "Export...", "E-mail..."})
                    QVERIFY2(actions.contains(QLatin1String(a)), a);
                // The zoom readout follows every zoom action.
                auto readout = [&] {
                    // Formats the widget's own zoom factor as the readout must show it: 1.25 gives
                    // "Zoom 125 %".
                    return QStringLiteral("Zoom %1 %").arg(qRound(preview.previewWidget().zoomFactor() * 100));
                };
                QCOMPARE(preview.zoomText(), QStringLiteral("Zoom 100 %"));
                // Triggers every toolbar action whose text, without &, matches.
                auto trigger = [&](const char *text) {
                    for (QAction *a : preview.findChild<QToolBar *>()->actions())
                        if (a->text().remove(u'&') == QLatin1String(text))
                            a->trigger();
                };
                trigger("Zoom In");
                QVERIFY(preview.previewWidget().zoomFactor() > 1.0);
                QCOMPARE(preview.zoomText(), readout());
                // A smaller window makes Whole Page fit at a factor other than 1, which the check
                // after it relies on.
                d.resize(700, 600);
                trigger("Whole Page");
                QCOMPARE(preview.zoomText(), readout());
                QVERIFY(preview.zoomText() != QStringLiteral("Zoom 100 %"));
                trigger("Zoom Out");
                QCOMPARE(preview.zoomText(), readout());
                d.resize(1000, 860);
                Shot(d, "report-preview");
                // Escape closes the preview and ends this scripted step.
                QTest::keyClick(&d, Qt::Key_Escape);
            },
            QStringLiteral("ReportPreview"));
        QVERIFY(clickButton(r.form, QStringLiteral("Image9")));
        // Every queued expectation must have been used; the pending script is printed when one was
        // not.
        QVERIFY2(r.fx.ui.scriptDone(), qPrintable(r.fx.ui.pendingScript()));
    }

    // The report's letterhead is what the setup dialog stored: a line added in Report Layout and cancelled
    // stays out of the report, one confirmed with OK is in it.
    void cancelledLayoutEditStaysOut()
    {
        // The preset stores the letterhead text the report starts from.
        ReportPage r([](SettingsStore &reg) {
            reg.WriteString(QStringLiteral("USER"), QStringLiteral("CPINFO"), QStringLiteral("Brisel Engineering"));
        });
        // Goes to tab 0, where the layout button is, queues the layout dialog's handling, opens it
        // and returns to the Report tab. The callback appends a line to CompanyInfo, then either
        // confirms with SelectBtn or rejects.
        auto editLayout = [&](bool confirm) {
            r.get<QTabWidget>(QStringLiteral("PageControl1")).setCurrentIndex(0);
            r.fx.ui.expectModal(
                [confirm](QDialog &d) {
                    auto *memo = d.findChild<QPlainTextEdit *>(QStringLiteral("CompanyInfo"));
                    QVERIFY(memo);
                    memo->appendPlainText(confirm ? QStringLiteral("Mill Lane 4") : QStringLiteral("Cancelled line"));
                    if (confirm)
                        QVERIFY(clickButton(d, QStringLiteral("SelectBtn")));
                    else
                        d.reject();
                },
                QStringLiteral("TMULTIP"));
            QVERIFY(clickButton(r.form, QStringLiteral("ReportLayoutStep1")));
            r.get<QTabWidget>(QStringLiteral("PageControl1")).setCurrentIndex(4);
        };
        // Opens a preview through Image9 and returns the COMPANY_INFO_FIELD text of the report it
        // shows; each call queues its own expectation, so the script stays balanced.
        auto companyInfo = [&] {
            QString text;
            r.fx.ui.expectModal(
                [&](QDialog &d) {
                    text = r.text(static_cast<ReportPreview &>(d).report(), "COMPANY_INFO_FIELD");
                    d.reject();
                },
                QStringLiteral("ReportPreview"));
            clickButton(r.form, QStringLiteral("Image9"));
            return text;
        };
        // The rejected edit leaves the field at exactly the stored value.
        editLayout(false);
        QCOMPARE(companyInfo(), QStringLiteral("Brisel Engineering"));
        editLayout(true);
        QVERIFY(companyInfo().contains(QLatin1String("Mill Lane 4")));
        // A third preview: the rejected line must stay out even after a confirmed edit was stored.
        QVERIFY(!companyInfo().contains(QLatin1String("Cancelled line")));
        QVERIFY2(r.fx.ui.scriptDone(), qPrintable(r.fx.ui.pendingScript()));
    }

    void everyPreviewIsProducedAfresh()
    {
        ReportPage r;
        QString first, second;
        // Queues one preview expectation that copies COMPARE_SYSTEM_01C into the given string and
        // closes the preview, then opens it.
        auto take = [&](QString &into) {
            r.fx.ui.expectModal(
                [&](QDialog &d) {
                    into = r.text(static_cast<ReportPreview &>(d).report(), "COMPARE_SYSTEM_01C");
                    d.reject();
                },
                QStringLiteral("ReportPreview"));
            QVERIFY(clickButton(r.form, QStringLiteral("Image9")));
        };
        take(first);
        // Half the motor power halves every cost.
        r.get<QTabWidget>(QStringLiteral("PageControl1")).setCurrentIndex(1);
        // A105 is on tab 1, so the tab is switched before typing and back to 4 afterwards.
        QVERIFY(typeInto(r.form, QStringLiteral("A105"), QStringLiteral("75")));
        r.get<QTabWidget>(QStringLiteral("PageControl1")).setCurrentIndex(4);
        take(second);
        QCOMPARE(first, QStringLiteral("$ 22,736"));
        // The results page's own text of the new estimate, not half of the old one.
        QCOMPARE(second, r.get<QLabel>(QStringLiteral("VAL1")).text());
        QVERIFY(second.startsWith(QLatin1String("$ 11,3")));
    }

    void printsBothPagesOnLetter()
    {
        ReportPage r;
        // No setup change, so the report prints on the printer's default page.
        const PdfText pdf = r.print();
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), 2);
        // The page is as wide as the report itself, within half a millimetre, so nothing was
        // scaled.
        QVERIFY(qAbs(pdf.pages[0].width() - ReportPageWidthMm) < 0.5);
        QVERIFY(pdf.pageText(1).contains(QLatin1String("$ 103,142")));
        const PdfWord *cost = pdf.find(1, QStringLiteral("Cost"));
        QVERIFY(cost);
        // "Cost" starts 12 mm from the page's left edge, its unscaled position.
        QVERIFY(qAbs(cost->box.left() - 12) < 1);
    }

    void a4IsScaledToFitAndCentred()
    {
        ReportPage r;
        // Switches the scripted printer to A4 before printing.
        const PdfText pdf = r.print([](QPrinter &p) { p.setPageSize(QPageSize(QPageSize::A4)); });
        // Keeps a copy of the printed PDF for looking at when the shots variable is set.
        if (!qEnvironmentVariableIsEmpty("KELVADRA_SHOTS"))
            QFile::copy(r.fx.dir.filePath(QStringLiteral("printed.pdf")),
                        qEnvironmentVariable("KELVADRA_SHOTS") + QLatin1String("/printed-a4.pdf"));
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), 2);
        QVERIFY(qAbs(pdf.pages[0].width() - 210) < 0.5);
        QVERIFY(qAbs(pdf.pages[0].height() - 297) < 0.5);
        // Letter shrunk to A4's width, the spare height shared above and below.
        const double scale = 210 / ReportPageWidthMm;
        const double top = (297 - ReportPageHeightMm * scale) / 2;
        const PdfWord *cost = pdf.find(1, QStringLiteral("Cost"));
        QVERIFY(cost);
        // "Cost" moves from 12 mm to 12 × scale, about 11.7 mm for Letter.
        QVERIFY(qAbs(cost->box.left() - 12 * scale) < 1);
        const PdfWord *page = pdf.find(2, QStringLiteral("2/2"));
        QVERIFY(page);
        // The page number's top is ReportMarginMm + 243 mm into the report; scaled and shifted
        // down by top it must land within 2 mm, and a failure prints the measured top.
        QVERIFY2(qAbs(page->box.top() - (top + (ReportMarginMm + 243) * scale)) < 2,
                 qPrintable(QString::number(page->box.top())));
        // Nothing falls off the sheet.
        for (const PdfWord &w : pdf.words)
            QVERIFY(w.box.right() <= 210 && w.box.bottom() <= 297);
    }

    void printingOnePageOrNone()
    {
        ReportPage r;
        const PdfText second = r.print([](QPrinter &p) {
            // A range of 2 to 2 must give a one-page PDF holding the second page, recognised by
            // its "2/2".
            p.setPrintRange(QPrinter::PageRange);
            p.setFromTo(2, 2);
        });
        QVERIFY2(second.ok, qPrintable(second.error));
        QCOMPARE(second.pages.size(), 1);
        QVERIFY(second.pageText(1).contains(QLatin1String("2/2")));

        const QString pdf = r.fx.dir.filePath(QStringLiteral("cancelled.pdf"));
        // false cancels the printer dialog: no file may appear and no message may be shown.
        r.fx.ui.expectPrintDialog(false, [&](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        });
        QVERIFY(clickButton(r.form, QStringLiteral("Image6")));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(r.fx.ui.messages.isEmpty());
    }

    void exportsPdfUnderTheProjectName_data()
    {
        QTest::addColumn<QString>("projectFile");
        QTest::addColumn<QString>("proposed");
        // An unsaved project uses the default name; a saved one keeps everything before the last
        // dot, so "Plant A.rev.KVD" becomes "Plant A.rev.pdf".
        QTest::newRow("never saved") << QString() << QStringLiteral("Brisel_Project.pdf");
        QTest::newRow("two dots") << QStringLiteral("/jobs/Plant A.rev.KVD") << QStringLiteral("Plant A.rev.pdf");
    }

    void exportsPdfUnderTheProjectName()
    {
        QFETCH(QString, projectFile);
        QFETCH(QString, proposed);
        ReportPage r;
        // Set directly on the program state before the export.
        r.fx.state.project.ProjectFileName = projectFile;
        const QString target = r.fx.dir.filePath(QStringLiteral("exported.pdf"));
        // Accepting the format dialog unchanged exports in the selected format, PDF at index 0.
        r.fx.ui.expectModal([](QDialog &d) { d.accept(); }, QStringLiteral("ReportFormatDialog"));
        r.fx.ui.expectSaveFile(target);
        // Image7 is the export button.
        QVERIFY(clickButton(r.form, QStringLiteral("Image7")));
        QVERIFY2(r.fx.ui.scriptDone(), qPrintable(r.fx.ui.pendingScript()));
        // The dialog proposes the project's name, in the project's folder when it has one.
        const QFileInfo start(r.fx.ui.fileDialogs.last().startFolderOrName);
        QCOMPARE(start.fileName(), proposed);
        if (!projectFile.isEmpty())
            QCOMPARE(start.absolutePath(), QFileInfo(projectFile).absolutePath());
        const PdfText pdf = ReadPdfText(target);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), 2);
        // $ 12,000 is the same cost field the preview shows.
        QVERIFY(pdf.pageText(1).contains(QLatin1String("$ 12,000")));
        QVERIFY(r.fx.ui.messages.isEmpty());
    }

    // The chosen format reaches the export: an RTF without frames, opened in its program afterwards.
    void exportsTheChosenFormat()
    {
        ReportPage r;
        // chooseItem selects the combo entry by its text.
        QVERIFY(chooseItem(r.form, QStringLiteral("ExportSelection"), QStringLiteral("RTF Format (Word)")));
        const QString target = r.fx.dir.filePath(QStringLiteral("exported.rtf"));
        r.fx.ui.expectModal([](QDialog &d) { d.accept(); }, QStringLiteral("ReportFormatDialog"));
        r.fx.ui.expectSaveFile(target);
        QVERIFY(clickButton(r.form, QStringLiteral("Image7")));
        QVERIFY2(r.fx.ui.scriptDone(), qPrintable(r.fx.ui.pendingScript()));
        QCOMPARE(QFileInfo(r.fx.ui.fileDialogs.last().startFolderOrName).fileName(),
                 QStringLiteral("Brisel_Project.rtf"));
        QFile rtf(target);
        QVERIFY(rtf.open(QIODevice::ReadOnly));
        const QByteArray text = rtf.readAll();
        QVERIFY(text.startsWith("{\\rtf1"));
        QVERIFY(text.contains("22,736"));
        // Exactly one URL is opened, and it is the written file.
        QCOMPARE(r.fx.ui.openedUrls.size(), 1);
        QCOMPARE(r.fx.ui.openedUrls[0].toLocalFile(), target);
    }

    void exportFailureSaysSo()
    {
        ReportPage r;
        r.fx.ui.expectModal([](QDialog &d) { d.accept(); }, QStringLiteral("ReportFormatDialog"));
        // The folder "missing" does not exist, so writing fails and the scripted error message is
        // expected.
        r.fx.ui.expectSaveFile(r.fx.dir.filePath(QStringLiteral("missing/exported.pdf")));
        r.fx.ui.expect(MsgAnswer::Ok, ExportError);
        QVERIFY(clickButton(r.form, QStringLiteral("Image7")));
        QVERIFY2(r.fx.ui.scriptDone(), qPrintable(r.fx.ui.pendingScript()));
        QCOMPARE(r.fx.ui.messages.last().icon, MsgIcon::Error);

        // Cancelling the file dialog writes nothing and says nothing.
        r.fx.ui.expectModal([](QDialog &d) { d.accept(); }, QStringLiteral("ReportFormatDialog"));
        r.fx.ui.expectSaveFile(QString());
        // The second attempt goes through the export link's linkActivated signal, invoked by name,
        // rather than through the button.
        QMetaObject::invokeMethod(&r.get<QLabel>(QStringLiteral("Label237")), "linkActivated",
                                  Q_ARG(QString, QStringLiteral("run")));
        // The cancelled save dialog adds no message: only the earlier error is there.
        QCOMPARE(r.fx.ui.messages.size(), 1);
    }

    void chartPicturesThatCannotBeWrittenStopEveryAction_data()
    {
        QTest::addColumn<QString>("action");
        // The object names of the preview, print and export buttons.
        QTest::newRow("preview") << QStringLiteral("Image9");
        QTest::newRow("print") << QStringLiteral("Image6");
        QTest::newRow("export") << QStringLiteral("Image7");
    }

    void chartPicturesThatCannotBeWrittenStopEveryAction()
    {
        QFETCH(QString, action);
        ReportPage r;
        // A TempFolder that does not exist gives the chart pictures nowhere to be written.
        r.fx.state.project.TempFolder = r.fx.dir.filePath(QStringLiteral("no-such-folder"));
        // No preview, printer dialog or file dialog follows: the scripted door would fail on any of them.
        r.fx.ui.expect(MsgAnswer::Ok, ChartError);
        QVERIFY(clickButton(r.form, action));
        QVERIFY2(r.fx.ui.scriptDone(), qPrintable(r.fx.ui.pendingScript()));
        // No printer dialog was counted either.
        QCOMPARE(r.fx.ui.printDialogs, 0);
        QVERIFY(r.fx.ui.fileDialogs.isEmpty());
    }

    // Page 2 draws the charts as the Energy Graphs page shows them (kind, depth, pattern), the three data kinds in
    // order; the chart pictures are still written for whatever reads them. No chart kind leaves the boxes empty.
    void chartsAsTheGraphsPageShowsThem()
    {
        ReportPage r;
        // Sets the chart kind, a 3D depth of 40 and the pattern box as the Energy Graphs page
        // would.
        r.fx.state.GraphType = ChartKind::HorizontalBar;
        r.form.charts().Bar3DChange(40);
        r.get<QCheckBox>(QStringLiteral("BW")).setChecked(true); // the pattern box of the Energy Graphs page
        ReportDocument shown;
        r.fx.ui.expectModal(
            [&](QDialog &d) {
                shown = static_cast<ReportPreview &>(d).report();
                d.reject();
            },
            QStringLiteral("ReportPreview"));
        QVERIFY(clickButton(r.form, QStringLiteral("Image9")));
        const QString titles[] = {QStringLiteral("Annual Operating Cost / Fan Application"),
                                  QStringLiteral("Annual Hours of operation per percentage Flow Graph for Fans"),
                                  QStringLiteral("Percentage Time per percentage Flow Graph for Fans")};
        // ENERGY_PICTURE1 to 3 must each carry a visible chart with the title at the same index
        // and the chosen kind, depth and pattern, and RUVAV_EE1.WMF to RUVAV_EE3.WMF must exist in
        // the temp folder.
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("ENERGY_PICTURE%1").arg(i + 1);
            const ReportElement *e = FindElement(shown, name);
            QVERIFY2(e && e->visible && e->picture.chart, qPrintable(name));
            QCOMPARE(e->picture.chart->model.title, titles[i]);
            QCOMPARE(e->picture.chart->view.kind, ChartKind::HorizontalBar);
            QCOMPARE(e->picture.chart->view.depthPercent, 40);
            QVERIFY(e->picture.chart->view.pattern);
            QVERIFY(QFile::exists(
                QDir(r.fx.state.project.TempFolder).filePath(QStringLiteral("RUVAV_EE%1.WMF").arg(i + 1))));
        }
        QVERIFY(r.fx.ui.messages.isEmpty());
    }

    // The e-mail action: the dialog takes the customer's address, and its PDF is this window's report.
    void mailHandsTheReportToTheDialog()
    {
        ReportPage r;
        // The customer's address as typed on the page.
        r.get<QLineEdit>(QStringLiteral("EmailFor")).setText(QStringLiteral("buyer@plant-a.example"));
        MailMessage sent;
        r.fx.ui.expectModal(
            [&](QDialog &d) {
                auto &mail = static_cast<EmailReportDialog &>(d);
                // The mail dialog's address field must start out with the page's value.
                QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("Addr"))->text(),
                         QStringLiteral("buyer@plant-a.example"));
                // Replaces the real sending with a lambda that keeps the message and reports
                // Success, so nothing is sent.
                mail.setMailSender([&](const MailMessage &message) {
                    sent = message;
                    return MailResult::Success;
                });
                QVERIFY(clickButton(d, QStringLiteral("CreateMail")));
            },
            QStringLiteral("TEMAILREPORT"));
        QVERIFY(clickButton(r.form, QStringLiteral("Image10")));
        QVERIFY2(r.fx.ui.scriptDone(), qPrintable(r.fx.ui.pendingScript()));
        QCOMPARE(sent.recipients.size(), 1);
        // The recipient reaches the message with an "SMTP:" prefix.
        QCOMPARE(sent.recipients[0].address, QStringLiteral("SMTP:buyer@plant-a.example"));
        QCOMPARE(sent.files.size(), 1);
        // The attachment carries the project's default PDF name; its content is read back to check
        // it is this window's report.
        QCOMPARE(sent.files[0].fileName, QStringLiteral("Brisel_Project.pdf"));
        const PdfText pdf = ReadPdfText(sent.files[0].pathName);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QVERIFY(pdf.pageText(1).contains(QLatin1String("$ 22,736")));
    }

    // Another user of the machine plants links under every name the report and the mail write, in the shared
    // temporary area and in a folder left there as if by a crashed run. The run's own folder is new and private:
    // preview and mail write only there, 0600, and nothing of the victim changes.
    void plantedNamesInTheSharedTemporaryArea()
    {
        // shared plays the machine's temporary area; home holds the file every planted link points
        // to.
        QTemporaryDir shared;
        QTemporaryDir home;
        const QString victim = QDir(home.path()).filePath(QStringLiteral(".bashrc"));
        const QByteArray victimText = "alias ls='ls --color'\n";
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(victimText) > 0);
        }
        // The names the report and the mail write: three chart pictures, the PDF and a message
        // text file.
        const QStringList names = {"RUVAV_EE1.WMF", "RUVAV_EE2.WMF", "RUVAV_EE3.WMF", "Brisel_Project.pdf",
                                   "Kelvadra_Message.txt"};
        const QDir sharedDir(shared.path());
        // A folder left behind, which gets the same links.
        QVERIFY(sharedDir.mkdir(QStringLiteral("kelvadra-abc123")));
        for (const QString &name : names) {
            // QFile::link makes a symbolic link on Unix, so each name exists both at the top of
            // shared and in the left-behind folder.
            QVERIFY(QFile::link(victim, sharedDir.filePath(name)));
            QVERIFY(QFile::link(victim, sharedDir.filePath(QStringLiteral("kelvadra-abc123/") + name)));
        }

        ReportPage r;
        // TempFolder makes a fresh folder inside shared; isValid confirms it was created.
        const TempFolder temp(shared.path());
        QVERIFY(temp.isValid());
        r.fx.state.project.TempFolder = temp.path();
        // Opening and closing the preview writes the chart pictures.
        r.fx.ui.expectModal([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }, QStringLiteral("ReportPreview"));
        QVERIFY(clickButton(r.form, QStringLiteral("Image9")));
        QString attachment;
        r.fx.ui.expectModal(
            [&](QDialog &d) {
                // The sender only records the first attachment's path; value(0) yields an empty
                // path when there is none, which fails the comparison below.
                static_cast<EmailReportDialog &>(d).setMailSender([&](const MailMessage &message) {
                    attachment = message.files.value(0).pathName;
                    return MailResult::Success;
                });
                QVERIFY(clickButton(d, QStringLiteral("CreateMail")));
            },
            QStringLiteral("TEMAILREPORT"));
        QVERIFY(clickButton(r.form, QStringLiteral("Image10")));
        QVERIFY2(r.fx.ui.scriptDone(), qPrintable(r.fx.ui.pendingScript()));
        QVERIFY(r.fx.ui.messages.isEmpty());

        // The linked-to file keeps its text, and every link still points to it.
        QFile kept(victim);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), victimText);
        for (const QString &name : names) {
            QCOMPARE(QFileInfo(sharedDir.filePath(name)).symLinkTarget(), victim);
            QCOMPARE(QFileInfo(sharedDir.filePath(QStringLiteral("kelvadra-abc123/") + name)).symLinkTarget(), victim);
        }
        const QDir own(temp.path());
        QCOMPARE(attachment, own.filePath(QStringLiteral("Brisel_Project.pdf")));
        // Only the PDF and the three pictures, hidden files included, are in the run's folder,
        // sorted by name.
        QCOMPARE(own.entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"Brisel_Project.pdf", "RUVAV_EE1.WMF", "RUVAV_EE2.WMF", "RUVAV_EE3.WMF"}));
        // Owner, group and others: the folder 0700, every file 0600.
        auto mode = [](const QString &path) {
            // QFile::Permissions keeps owner bits in 0x7000, the current user's in 0x0700, group
            // in 0x0070 and others in 0x0007; the mask drops the user bits, which depend on who
            // runs the check, so 0x7000 means 0700 and 0x6000 means 0600.
            return int(QFile::permissions(path)) & 0x7077;
        };
        QCOMPARE(mode(temp.path()), 0x7000);
        for (const QString &name : own.entryList(QDir::Files)) {
            QCOMPARE(mode(own.filePath(name)), 0x6000);
            // No file in the run's folder is a link.
            QVERIFY(!QFileInfo(own.filePath(name)).isSymLink());
        }
    }

    void letterheadFromTheSetup()
    {
        // The preset writes the company and preparer texts and turns the L2 program option off.
        ReportPage r([](SettingsStore &reg) {
            reg.WriteString(QStringLiteral("USER"), QStringLiteral("CPINFO"), QStringLiteral("Brisel Engineering"));
            reg.WriteString(QStringLiteral("USER"), QStringLiteral("PREP"), QStringLiteral("J. Brisel"));
            reg.WriteBool(QStringLiteral("PROGRAM"), QStringLiteral("L2"), false);
        });
        r.fx.state.prefs.ShowReportTitle = false;
        // produceReport builds the document directly, with no preview.
        const ReportDocument doc = r.form.produceReport();
        QCOMPARE(r.text(doc, "COMPANY_INFO_FIELD"), QStringLiteral("Brisel Engineering"));
        QCOMPARE(r.text(doc, "PREPBY_INFO_FIELD"), QStringLiteral("J. Brisel"));
        // With these settings the main logo is hidden.
        QVERIFY(!FindElement(doc, QStringLiteral("MAIN_LOGO"))->visible);
        QVERIFY(FindElement(doc, QStringLiteral("FRAME1"))->visible);
        // The default report shows FRAME1; produceReport(true) hides the frames.
        QVERIFY(!FindElement(r.form.produceReport(true), QStringLiteral("FRAME1"))->visible);
    }

    // Last: the German tables stay installed.
    void inGerman()
    {
        // QtTest runs slots in declaration order, so placing this one last keeps the installed
        // tables away from the others.
        QVERIFY(InstallGermanTranslations(*QCoreApplication::instance()));
        ReportPage r;
        QCOMPARE(r.get<QLabel>(QStringLiteral("Label45")).text(), QStringLiteral("Exportformat:"));
        Shot(r.form, "report-page-de");
        const QString target = r.fx.dir.filePath(QStringLiteral("bericht.pdf"));
        r.fx.ui.expectModal([](QDialog &d) { d.accept(); }, QStringLiteral("ReportFormatDialog"));
        r.fx.ui.expectSaveFile(target);
        QVERIFY(clickButton(r.form, QStringLiteral("Image7")));
        const PdfText pdf = ReadPdfText(target);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        const QString page1 = pdf.pageText(1);
        // The figures keep comma thousands and a period decimal even in German.
        for (const char *text : {"Ventilator", "Q (%)", "Kosten pro kWh:", "Lastprofil", "Zeit (h)", "8,760 h",
                                 "2,102.4 h", "Jährliche Einsparung gegenüber:", "Regelungsart", "Erstellt von:",
                                 "Ohne Drehzahlregelung:", "Kosteneinsparung", "100 %", "Seite: 1/2", "Haftung."})
            QVERIFY2(page1.contains(QString::fromUtf8(text)), text);
        // The charts speak German too.
        const QString page2 = pdf.pageText(2);
        for (const char *text : {"Seite: 2/2", "Volumenstrom (%)", "Frequenzumrichter", "Betriebskosten in $"})
            QVERIFY2(page2.contains(QString::fromUtf8(text)), text);
        // A picture export in German: both pages one below the other at the chosen resolution.
        QVERIFY(
            chooseItem(r.form, QStringLiteral("ExportSelection"), QStringLiteral("JPEG (File Interchange Format)")));
        const QString picture = r.fx.dir.filePath(QStringLiteral("bericht.jpg"));
        r.fx.ui.expectModal([](QDialog &d) { d.accept(); }, QStringLiteral("ReportFormatDialog"));
        r.fx.ui.expectSaveFile(picture);
        QVERIFY(clickButton(r.form, QStringLiteral("Image7")));
        // The unchanged format dialog gives 150 dpi, and both pages are stacked; for a Letter
        // report that is 8.5 in × 150 = 1275 wide and 11 in × 150 = 1650 per page, so 1275 × 3300.
        const QImage pages(picture);
        QCOMPARE(pages.size(),
                 QSize(qRound(ReportPageWidthMm / 25.4 * 150), 2 * qRound(ReportPageHeightMm / 25.4 * 150)));
        // Keeps copies of both exports for looking at when the shots variable is set.
        if (!qEnvironmentVariableIsEmpty("KELVADRA_SHOTS")) {
            QFile::copy(target, qEnvironmentVariable("KELVADRA_SHOTS") + QLatin1String("/report-de.pdf"));
            QFile::copy(picture, qEnvironmentVariable("KELVADRA_SHOTS") + QLatin1String("/report-de.jpg"));
        }
    }
};

// QTEST_MAIN supplies main; the .moc include provides the meta-object for the class declared in
// this file.
QTEST_MAIN(TestReportPage)
#include "tst_reportpage.moc"
