/*
 * Tests the save-changes prompt. Each data row pairs one way of dismissing the dialog with the
 * answer that ShowSaveDialog must return. The WhenModal action reads the shown message and then
 * performs that dismissal. The other tests check the title, the button texts, the icon and the
 * plain-text message format, and check that QtUi::saveDialog opens the same prompt.
 */
#include "ControlNames.h"
#include "gui/app/QtUi.h"
#include "gui/app/SaveChangesDialog.h"

#include "WhenModal.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <QTimer>
#include <functional>

class TestSaveDialog : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives an action to run on the open prompt and the answer it must produce.
    void answers_data()
    {
        QTest::addColumn<std::function<void(QDialog &)>>("act");
        QTest::addColumn<MsgAnswer>("answer");
        using Act = std::function<void(QDialog &)>;
        // Builds an action that finds a button by its object name and clicks it, as a user would.
        auto click = [](QLatin1String name) {
            return Act([name](QDialog &d) { d.findChild<QPushButton *>(QLatin1String(name))->click(); });
        };
        QTest::newRow("Yes") << click(SaveChangesButtons::Yes) << MsgAnswer::Yes;
        QTest::newRow("No") << click(SaveChangesButtons::No) << MsgAnswer::No;
        QTest::newRow("Cancel") << click(SaveChangesButtons::Cancel) << MsgAnswer::Cancel;
        // Escape is expected to count as Cancel, not as a fourth answer.
        QTest::newRow("Escape") << Act([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }) << MsgAnswer::Cancel;
        // Closing the window without pressing any button must also give Cancel.
        QTest::newRow("closed") << Act([](QDialog &d) { d.close(); }) << MsgAnswer::Cancel;
        // Return clicks no button by name here, so this row passes only if Yes is the prompt's
        // default button.
        QTest::newRow("Enter takes Yes") << Act([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Return); })
                                         << MsgAnswer::Yes;
    }

    void answers()
    {
        QFETCH(std::function<void(QDialog &)>, act);
        QFETCH(MsgAnswer, answer);
        SaveChangesDialog prompt;
        QString shown;
        // The label text is read before act runs, because act dismisses the dialog and the
        // captured text is only compared afterwards.
        WhenModal([&](QDialog &d) {
            shown = d.findChild<QLabel *>(QStringLiteral("Message1"))->text();
            act(d);
        });
        // ShowSaveDialog blocks until the WhenModal action closes the dialog, so shown is already
        // filled when it returns.
        QCOMPARE(prompt.ShowSaveDialog(QStringLiteral("Save active project?")), answer);
        QCOMPARE(shown, QStringLiteral("Save active project?"));
    }

    void looksLikeTheProgramsPrompt()
    {
        SaveChangesDialog prompt;
        QCOMPARE(prompt.windowTitle(), QStringLiteral("Information"));
        QCOMPARE(prompt.findChild<QPushButton *>(SaveChangesButtons::Yes)->text(), QStringLiteral("&Yes"));
        QCOMPARE(prompt.findChild<QPushButton *>(SaveChangesButtons::No)->text(), QStringLiteral("&No"));
        QCOMPARE(prompt.findChild<QPushButton *>(SaveChangesButtons::Cancel)->text(), QStringLiteral("&Cancel"));
        // The Image1 label must carry a pixmap, so the prompt shows an icon next to the message.
        QVERIFY(!prompt.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());
        // A path in the message is shown as it is, never as markup.
        prompt.setMessage(QStringLiteral("<b>C:\\a&b.KVD</b>"));
        QCOMPARE(prompt.findChild<QLabel *>(QStringLiteral("Message1"))->textFormat(), Qt::PlainText);
    }

    // QtUi is given no dialog here, so seeing the title Information proves that its saveDialog
    // opens the same kind of prompt.
    void theRealDoorAsksWithThePrompt()
    {
        QtUi ui;
        QString title;
        WhenModal([&](QDialog &d) {
            title = d.windowTitle();
            d.findChild<QPushButton *>(SaveChangesButtons::No)->click();
        });
        QCOMPARE(ui.saveDialog(QStringLiteral("Save active project?")), MsgAnswer::No);
        QCOMPARE(title, QStringLiteral("Information"));
    }
};

QTEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
