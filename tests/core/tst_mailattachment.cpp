// The name of the report a mail carries and the subject it starts with, from the project's name or what the user
// typed.
#include "core/mail/AttachmentName.h"

#include <QTest>

class TestMailAttachment : public QObject
{
    Q_OBJECT

private slots:
    void attachmentFileName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("the project's name") << "Plant A"
                                            << "Plant A.pdf";
        // A ".PDF" ending in any letter case becomes ".pdf" instead of gaining a second extension.
        QTest::newRow("already a PDF") << "Offer 2026.PDF"
                                       << "Offer 2026.pdf";
        QTest::newRow("dots kept inside") << "Plant A.rev"
                                          << "Plant A.rev.pdf";
        // Path separators become "_" so the name keeps no folder part; the dots themselves stay.
        QTest::newRow("no folder") << "../../etc/passwd"
                                   << "_.._etc_passwd.pdf";
        QTest::newRow("Windows' refused characters") << "Hall 2: fans <A|B>?"
                                                     << "Hall 2_ fans _A_B__.pdf";
        // A leading dot and trailing dots and blanks are removed, leaving "hidden".
        QTest::newRow("no hidden file, no trailing dots") << ".hidden. "
                                                          << "hidden.pdf";
        // When nothing usable is left (blanks only, or just ".pdf"), the second argument supplies
        // the name.
        QTest::newRow("empty: the fallback") << "   "
                                             << "Brisel_Project.pdf";
        QTest::newRow("only an extension: the fallback") << ".pdf"
                                                         << "Brisel_Project.pdf";
        QTest::newRow("beyond ASCII") << QString::fromUtf8("Łódź Wentylacja")
                                      << QString::fromUtf8("Łódź Wentylacja.pdf");
    }

    void attachmentFileName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QCOMPARE(AttachmentFileName(typed, QStringLiteral("Brisel_Project")), name);
    }

    void longNamesFitAFileSystem()
    {
        // 300 copies of "é" take 600 bytes in UTF-8, so the name must be cut to at most 255 bytes
        // while keeping ".pdf", with an empty fallback.
        const QString name = AttachmentFileName(QString(300, u'\u00e9'), QString());
        QVERIFY(name.endsWith(QLatin1String(".pdf")));
        QVERIFY(name.toUtf8().size() <= 255);
    }

    void subjectNamesTheProject()
    {
        // The subject is a fixed text, an em dash and the project name.
        QCOMPARE(DefaultMailSubject(QStringLiteral("Plant A")), QString::fromUtf8("Energy estimation — Plant A"));
    }
};

QTEST_MAIN(TestMailAttachment)
#include "tst_mailattachment.moc"
