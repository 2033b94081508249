// The report's export as a user goes through it: the format's options, the file, the question before replacing
// one, the progress, the error and the file opened afterwards.
#include "ScriptedUi.h"
#include "core/reports/ProjectReport.h"
#include "gui/reports/ReportExportRun.h"
#include "gui/reports/ReportFormatDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

Q_DECLARE_METATYPE(ReportFormat)

namespace {

ReportInputs Inputs()
{
    ReportInputs in;
    in.texts = ReportTexts::Translated();
    in.customer.company = QStringLiteral("<b>Smith & Sons</b>");
    ReportChart chart;
    chart.model.series.append(ChartSeries{QStringLiteral("Inverter"), 1, Qt::red, true, true, {{10, 5}, {20, 7}}, {}});
    const auto shared = std::make_shared<const ReportChart>(chart);
    in.charts = {shared, shared, shared};
    return in;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Accept(QDialog &dialog)
{
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("Buttons"))->button(QDialogButtonBox::Ok)->click();
}

// The Report page's export from a format on, with a window behind it.
struct Export
{
    ScriptedUi ui;
    QWidget window;
    ReportInputs inputs = Inputs();
    QTemporaryDir dir;

    Export() { window.show(); }

    QString proposed(ReportFormat format) const
    {
        return dir.filePath(QStringLiteral("Brisel_Project.") + ReportFormatExtension(format));
    }

    // The Report page's production: a fresh report from the inputs, with the frames as asked.
    int productions = 0;
    QString run(ReportFormat format)
    {
        auto produce = [this](bool hideFrames) {
            ++productions;
            ReportInputs produced = inputs;
            produced.hideReportFrames = hideFrames;
            return ProduceReport(produced);
        };
        return RunReportExport(ui, &window, format, produce, proposed(format), QStringLiteral("Brisel_Project"));
    }
};

} // namespace

class TestReportFormatDialog : public QObject
{
    Q_OBJECT

private slots:
    // Each format offers what it has: pictures their resolution (and JPEG its quality), documents whether to
    // open them afterwards.
    void defaultsPerFormat_data()
    {
        QTest::addColumn<ReportFormat>("format");
        QTest::addColumn<int>("dpi");     // 0: not offered
        QTest::addColumn<int>("quality"); // 0: not offered
        QTest::addColumn<int>("open");    // -1: not offered, else checked
        QTest::newRow("pdf") << ReportFormat::Pdf << 0 << 0 << 0;
        QTest::newRow("rtf") << ReportFormat::Rtf << 0 << 0 << 1;
        QTest::newRow("html") << ReportFormat::Html << 0 << 0 << 0;
        QTest::newRow("gif") << ReportFormat::Gif << 150 << 0 << -1;
        QTest::newRow("bmp") << ReportFormat::Bmp << 150 << 0 << -1;
        QTest::newRow("jpeg") << ReportFormat::Jpeg << 150 << 90 << -1;
        QTest::newRow("tiff") << ReportFormat::Tiff << 150 << 0 << -1;
    }

    void defaultsPerFormat()
    {
        QFETCH(ReportFormat, format);
        QFETCH(int, dpi);
        QFETCH(int, quality);
        QFETCH(int, open);
        ReportFormatDialog dialog(format);
        QCOMPARE(dialog.objectName(), QStringLiteral("ReportFormatDialog"));
        auto *dpiBox = dialog.findChild<QSpinBox *>(QStringLiteral("Resolution"));
        auto *qualityBox = dialog.findChild<QSpinBox *>(QStringLiteral("Quality"));
        auto *openBox = dialog.findChild<QCheckBox *>(QStringLiteral("OpenWhenDone"));
        QCOMPARE(dpiBox ? dpiBox->value() : 0, dpi);
        QCOMPARE(qualityBox ? qualityBox->value() : 0, quality);
        QCOMPARE(openBox ? int(openBox->isChecked()) : -1, open);
        QCOMPARE(dialog.options().dpi, dpi ? dpi : 150);
        QCOMPARE(dialog.openWhenDone(), open == 1);
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("FormatTitle"))
                    ->text()
                    .contains(ReportFormatDialog::formatTitle(format)));
    }

    // The keyboard alone: Tab to the resolution, type, Enter continues; Esc cancels.
    void keyboard()
    {
        ReportFormatDialog dialog(ReportFormat::Jpeg);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *dpi = dialog.findChild<QSpinBox *>(QStringLiteral("Resolution"));
        dpi->setFocus();
        dpi->selectAll();
        QTest::keyClicks(dpi, QStringLiteral("200"));
        QTest::keyClick(dpi, Qt::Key_Tab);
        QVERIFY(dialog.findChild<QSpinBox *>(QStringLiteral("Quality"))->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.options().dpi, 200);

        ReportFormatDialog other(ReportFormat::Rtf);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTest::keyClick(&other, Qt::Key_Escape);
        QCOMPARE(other.result(), int(QDialog::Rejected));
        QVERIFY(!other.isVisible());
    }

    // Cancelling the format dialog (Esc) or the save dialog writes nothing and says nothing.
    void cancelWritesNothing()
    {
        Export ex;
        ex.ui.expectModal([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); },
                          QStringLiteral("ReportFormatDialog"));
        QCOMPARE(ex.run(ReportFormat::Pdf), QString());
        QVERIFY(ex.ui.fileDialogs.isEmpty());

        ex.ui.expectModal(Accept);
        ex.ui.expectSaveFile(QString());
        QCOMPARE(ex.run(ReportFormat::Pdf), QString());
        QVERIFY(ex.ui.scriptDone());
        QVERIFY(ex.ui.messages.isEmpty());
        QCOMPARE(ex.productions, 0);
        QCOMPARE(QDir(ex.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // An RTF export: the default name, no frames, opened afterwards; the next report has its frames again.
    void rtfExport()
    {
        Export ex;
        const QString path = ex.proposed(ReportFormat::Rtf);
        ex.ui.expectModal(Accept);
        ex.ui.expectSaveFile(path);
        QCOMPARE(ex.run(ReportFormat::Rtf), path);
        QVERIFY2(ex.ui.scriptDone(), qPrintable(ex.ui.pendingScript()));
        QCOMPARE(ex.ui.fileDialogs.first().startFolderOrName, path);
        QVERIFY(ex.ui.fileDialogs.first().filter.contains(QLatin1String("*.rtf")));
        const QByteArray rtf = ReadAll(path);
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(!rtf.contains("{\\sv FRAME1}"));
        QVERIFY(rtf.contains("<b>Smith & Sons</b>"));
        QCOMPARE(ex.ui.openedUrls, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(FindElement(ProduceReport(ex.inputs), QStringLiteral("FRAME1"))->visible);
    }

    // An export that fails: the error message, no file, and the frames on for the next preview.
    void failedRtfExport()
    {
        Export ex;
        const QString path = ex.dir.filePath(QStringLiteral("gone/report.rtf"));
        ex.ui.expectModal(Accept);
        ex.ui.expectSaveFile(path);
        ex.ui.expect(MsgAnswer::Ok, QStringLiteral("An error occurred during export of the report!"));
        QCOMPARE(ex.run(ReportFormat::Rtf), QString());
        QVERIFY2(ex.ui.scriptDone(), qPrintable(ex.ui.pendingScript()));
        QCOMPARE(ex.ui.messages.first().icon, MsgIcon::Error);
        QVERIFY(!QFile::exists(path));
        QVERIFY(ex.ui.openedUrls.isEmpty());
        QVERIFY(!ex.inputs.hideReportFrames);
        QVERIFY(FindElement(ProduceReport(ex.inputs), QStringLiteral("LINER1"))->visible);
    }

    // An existing file: "No" goes back to the save dialog and leaves the file; "Yes" replaces it.
    void askBeforeReplacing()
    {
        Export ex;
        const QString path = ex.dir.filePath(QStringLiteral("old.html"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old report");
        }
        ex.ui.expectModal(Accept);
        ex.ui.expectSaveFile(path);
        ex.ui.expect(MsgAnswer::No, QStringLiteral("already exists"));
        ex.ui.expectSaveFile(QString());
        QCOMPARE(ex.run(ReportFormat::Html), QString());
        QCOMPARE(ReadAll(path), QByteArray("old report"));
        QCOMPARE(ex.ui.fileDialogs[1].startFolderOrName, path);

        ex.ui.expectModal(Accept);
        ex.ui.expectSaveFile(path);
        ex.ui.expect(MsgAnswer::Yes, QStringLiteral("already exists"));
        QCOMPARE(ex.run(ReportFormat::Html), path);
        QVERIFY(ReadAll(path).startsWith("<!DOCTYPE html>"));
        QVERIFY(ex.ui.openedUrls.isEmpty()); // HTML is not opened unless asked
        QVERIFY2(ex.ui.scriptDone(), qPrintable(ex.ui.pendingScript()));
    }

    // The chosen resolution and quality reach the picture; a name without the extension gets it; a progress
    // dialog is up while the file is made, and the window's events go on.
    void pictureExport()
    {
        Export ex;
        ex.ui.expectModal([](QDialog &d) {
            d.findChild<QSpinBox *>(QStringLiteral("Resolution"))->setValue(72);
            d.findChild<QSpinBox *>(QStringLiteral("Quality"))->setValue(50);
            Accept(d);
        });
        ex.ui.expectSaveFile(ex.dir.filePath(QStringLiteral("Plant A.rev")));
        bool progressSeen = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&progressSeen, &ex] {
            auto *progress = ex.window.findChild<QProgressDialog *>(QStringLiteral("ReportExportProgress"));
            progressSeen = progressSeen || (progress && progress->isVisible());
        });
        watch.start(0);
        const QString written = ex.run(ReportFormat::Jpeg);
        watch.stop();
        QCOMPARE(written, ex.dir.filePath(QStringLiteral("Plant A.rev.jpg")));
        QVERIFY(progressSeen);
        QImageReader reader(written);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(std::lround(215.9 / 25.4 * 72), 2 * std::lround(279.4 / 25.4 * 72)));
        QVERIFY(ex.ui.openedUrls.isEmpty());
        QVERIFY(ex.window.findChildren<QProgressDialog *>().isEmpty()); // gone once done
    }

    // A desktop without a program for the file: the export stands, and the user is told.
    void nothingOpensTheFile()
    {
        Export ex;
        ex.ui.urlsOpen = false;
        ex.ui.expectModal(Accept);
        ex.ui.expectSaveFile(ex.proposed(ReportFormat::Rtf));
        ex.ui.expect(MsgAnswer::Ok, QStringLiteral("no program"));
        QCOMPARE(ex.run(ReportFormat::Rtf), ex.proposed(ReportFormat::Rtf));
        QVERIFY(QFile::exists(ex.proposed(ReportFormat::Rtf)));
        QCOMPARE(ex.ui.messages.first().icon, MsgIcon::Information);
    }
};

QTEST_MAIN(TestReportFormatDialog)
#include "tst_reportformatdialog.moc"
