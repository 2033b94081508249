/*
 * Checks how QtUi shows message boxes, runs modal dialogs, remembers the print file and converts
 * classic file filters. Each dialog check first hands WhenModal a callback and then calls the QtUi
 * method. The callback receives the dialog that call opens, records what it shows and closes it,
 * so both the return value and the recorded fields can be compared afterwards. The print and
 * filter checks call static helpers directly and open no window.
 */
#include "gui/app/QtUi.h"

#include "WhenModal.h"
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <QTimer>
#include <functional>

// Registers the two enums with the meta-type system so QTest data columns and QFETCH can carry
// them.
Q_DECLARE_METATYPE(MsgIcon)
Q_DECLARE_METATYPE(MsgButtons)

class TestQtUi : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the icon and buttons passed to message, the button to click, and what the box
    // must show (title, QMessageBox icon, button set) plus the answer returned; e.g. "warning, Yes
    // and No" expects Warning with Yes|No, clicks No and gets MsgAnswer::No.
    void messageBoxes_data()
    {
        QTest::addColumn<MsgIcon>("icon");
        QTest::addColumn<MsgButtons>("buttons");
        // QMessageBox enums are kept as int so they compare directly with the int-cast values read
        // from the box.
        QTest::addColumn<int>("click");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("boxIcon");
        QTest::addColumn<int>("boxButtons");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("error, OK") << MsgIcon::Error << MsgButtons::Ok << int(QMessageBox::Ok) << "Error"
                                   << int(QMessageBox::Critical) << int(QMessageBox::Ok) << MsgAnswer::Ok;
        QTest::newRow("warning, Yes and No")
            << MsgIcon::Warning << MsgButtons::YesNo << int(QMessageBox::No) << "Warning" << int(QMessageBox::Warning)
            << int(QMessageBox::Yes | QMessageBox::No) << MsgAnswer::No;
        QTest::newRow("information, OK and Cancel")
            << MsgIcon::Information << MsgButtons::OkCancel << int(QMessageBox::Cancel) << "Information"
            << int(QMessageBox::Information) << int(QMessageBox::Ok | QMessageBox::Cancel) << MsgAnswer::Cancel;
        QTest::newRow("confirmation, Yes only")
            << MsgIcon::Confirmation << MsgButtons::Yes << int(QMessageBox::Yes) << "Confirm"
            << int(QMessageBox::Question) << int(QMessageBox::Yes) << MsgAnswer::Yes;
    }

    void messageBoxes()
    {
        QFETCH(MsgIcon, icon);
        QFETCH(MsgButtons, buttons);
        QFETCH(int, click);
        QFETCH(QString, caption);
        QFETCH(int, boxIcon);
        QFETCH(int, boxButtons);
        QFETCH(MsgAnswer, answer);
        QtUi ui;
        QString seenCaption, seenText;
        // -1 matches no icon or button set, so a callback that never ran fails the comparisons
        // below.
        int seenIcon = -1;
        int seenButtons = -1;
        // Starts at AutoText so the PlainText check proves the box was switched to plain text.
        Qt::TextFormat format = Qt::AutoText;
        WhenModal(
            [&](QDialog &d) {
                auto &box = static_cast<QMessageBox &>(d);
                seenCaption = box.windowTitle();
                seenText = box.text();
                seenIcon = box.icon();
                seenButtons = int(box.standardButtons());
                format = box.textFormat();
                // The row's click must be one of the row's buttons, since button() looks it up
                // among those the box shows.
                box.button(QMessageBox::StandardButton(click))->click();
            },
            QMessageBox::Cancel);
        // The text carries markup and a backslash; the PlainText check requires them to reach the
        // box literally rather than render as italics.
        QCOMPARE(ui.message(icon, QStringLiteral("<i>C:\\x.KVD</i> does not exist!"), buttons), answer);
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenText, QStringLiteral("<i>C:\\x.KVD</i> does not exist!"));
        QCOMPARE(seenIcon, boxIcon);
        QCOMPARE(seenButtons, boxButtons);
        QCOMPARE(format, Qt::PlainText);
    }

    void okCancelClosedIsCancel()
    {
        QtUi ui;
        // Escape closes the box without pressing a button; message must still report Cancel.
        WhenModal([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }, QMessageBox::Cancel);
        QCOMPARE(ui.message(MsgIcon::Information, QStringLiteral("go on?"), MsgButtons::OkCancel), MsgAnswer::Cancel);
    }

    void carriageReturnBreaksTheLine()
    {
        // The duty-cycle message joins its two lines with a lone carriage return.
        QtUi ui;
        QString shown;
        WhenModal([&](QDialog &d) { shown = static_cast<QMessageBox &>(d).text(); }, QMessageBox::Ok);
        // A lone \r and a \r\n pair each become one \n, so "first\rsecond\r\nthird" shows as
        // "first\nsecond\nthird" with no empty line.
        ui.message(MsgIcon::Error, QStringLiteral("first\rsecond\r\nthird"), MsgButtons::Ok);
        QCOMPARE(shown, QStringLiteral("first\nsecond\nthird"));
    }

    void showModalReturnsTheDialogsResult()
    {
        QtUi ui;
        QDialog dialog;
        // 7 is neither Accepted nor Rejected, so showModal must hand back the dialog's result
        // unchanged.
        WhenModal([](QDialog &d) { d.done(7); }, QMessageBox::Cancel);
        QCOMPARE(ui.showModal(dialog), 7);
    }

    // A print to a file offers the same file next time; a print on a printer leaves the printer chosen.
    void printToFileIsRemembered()
    {
        QString last;
        QPrinter toFile;
        toFile.setOutputFormat(QPrinter::PdfFormat);
        toFile.setOutputFileName(QStringLiteral("/tmp/reports/plant.pdf"));
        // The PDF's file name is stored in last and offered to the next printer.
        QtUi::rememberPrintFile(toFile, &last);
        QPrinter next;
        QtUi::offerPrintFile(next, last);
        QCOMPARE(next.outputFileName(), QStringLiteral("/tmp/reports/plant.pdf"));

        QPrinter onPaper;
        onPaper.setOutputFormat(QPrinter::NativeFormat);
        // A print on a printer replaces what was stored, so the next printer gets no file name.
        QtUi::rememberPrintFile(onPaper, &last);
        QPrinter after;
        QtUi::offerPrintFile(after, last);
        QVERIFY(after.outputFileName().isEmpty());
    }

    // Classic "description|patterns" pairs chained with | become Qt's "description (patterns)"
    // joined by ";;": semicolons turn into spaces, patterns already shown are not repeated,
    // non-pattern parentheses stay. E.g. "PDF (*.pdf)|*.pdf|All|*.*" gives "PDF (*.pdf);;All
    // (*.*)".
    void classicFiltersBecomeQtFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("project files") << "Marvolt Kelvadra Files (*.KVD)|*.KVD"
                                       << "Marvolt Kelvadra Files (*.KVD)";
        QTest::newRow("name without patterns") << "Pictures|*.png;*.jpg"
                                               << "Pictures (*.png *.jpg)";
        QTest::newRow("patterns shown with semicolons") << "Pictures (*.png;*.jpg)|*.png;*.jpg"
                                                        << "Pictures (*.png *.jpg)";
        QTest::newRow("parentheses that are no patterns") << "Logo (company)|*.bmp"
                                                          << "Logo (company) (*.bmp)";
        QTest::newRow("two filters") << "PDF (*.pdf)|*.pdf|All|*.*"
                                     << "PDF (*.pdf);;All (*.*)";
        QTest::newRow("Qt's form stays") << "PDF (*.pdf);;All (*)"
                                         << "PDF (*.pdf);;All (*)";
    }

    void classicFiltersBecomeQtFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(QtUi::qtFilter(filter), qt);
    }
};

// QTEST_MAIN supplies main and runs the private slots in declaration order; the .moc include is
// needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestQtUi)
#include "tst_qtui.moc"
