/*
 * Tests SettingsStore, which keeps texts under a section and a name, in an INI file or, on
 * Windows, under a registry key. Each test takes a new file from freshPath in one temporary
 * folder. Most tests open a second store on the same path, so what they check is what reached the
 * file, not what one store remembers. The tests pin down how texts read as booleans and integers,
 * and that each write reaches the file at once unless a Batch is open. They also check that
 * awkward texts survive a round trip, that damaged, unwritable or FIFO backing falls back to
 * defaults, and how ReadNumberSetting repairs a stored number it cannot use.
 */
#include "core/setup/PreferenceDefaults.h"
#include "core/setup/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

class TstSettingsStore : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests; the folder and every store file in it are removed when the test object
    // is destroyed.
    QTemporaryDir m_dir;
    int m_files = 0;
    // Pre-increments the counter, so names run store1.ini, store2.ini and so on, and no two tests,
    // or two rows of one data-driven test, share a file.
    QString freshPath() { return m_dir.filePath(QStringLiteral("store%1.ini").arg(++m_files)); }
    static QString fileText(const QString &path)
    {
        QFile f(path);
        // Gives a null string when the file cannot be opened, so the contains checks that use it
        // fail.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        // Test mode points the standard locations at a test folder, so the default-constructed
        // store in userStoreLivesInTheConfigFolder looks there rather than at the user's real
        // configuration.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    // Reading rules per stored text: a boolean is true when the text is an integer above zero,
    // false when it is zero or below, and the default otherwise. An integer read needs the whole
    // text, blanks aside, to fit an int. ReadString gives the text unchanged, and its default only
    // when the key is absent.
    void readRules_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("boolIfDefaultFalse");
        QTest::addColumn<bool>("boolIfDefaultTrue");
        QTest::addColumn<int>("integer");  // default 42
        QTest::addColumn<QString>("text"); // default "dflt"

        QTest::newRow("missing") << false << QString() << false << true << 42 << "dflt";
        QTest::newRow("one") << true << "1" << true << true << 1 << "1";
        QTest::newRow("zero") << true << "0" << false << false << 0 << "0";
        QTest::newRow("two") << true << "2" << true << true << 2 << "2";
        // -1 reads as false whichever default is given, so only a positive integer counts as true.
        QTest::newRow("minus one") << true << "-1" << false << false << -1 << "-1";
        QTest::newRow("letters") << true << "abc" << false << true << 42 << "abc";
        // Present but empty: ReadString returns the empty text, not "dflt", while both number
        // reads fall back to their defaults.
        QTest::newRow("empty") << true << "" << false << true << 42 << "";
        QTest::newRow("fraction") << true << "1.5" << false << true << 42 << "1.5";
        QTest::newRow("digits then letters") << true << "12abc" << false << true << 42 << "12abc";
        // Eleven digits overflow an int, so both number reads take their defaults rather than a
        // truncated value.
        QTest::newRow("beyond int") << true << "99999999999" << false << true << 42 << "99999999999";
        QTest::newRow("plus sign") << true << "+7" << true << true << 7 << "+7";
        // Blanks around a number are ignored by the number reads but kept by ReadString.
        QTest::newRow("blanks around") << true << " 3 " << true << true << 3 << " 3 ";
    }

    // Each value is written by one store and read by another over the same file.
    void readRules()
    {
        QFETCH(bool, present);
        QFETCH(QString, stored);
        QFETCH(bool, boolIfDefaultFalse);
        QFETCH(bool, boolIfDefaultTrue);
        QFETCH(int, integer);
        QFETCH(QString, text);
        const QString path = freshPath();
        const QString s = QStringLiteral("PROGRAM");
        const QString n = QStringLiteral("X");
        if (present) {
            // The writer is scoped so it is gone before the reader opens the file; for the missing
            // row the key is simply never written.
            SettingsStore writer(path);
            writer.WriteString(s, n, stored);
        }
        const SettingsStore reg(path);
        QCOMPARE(reg.ReadBool(s, n, false), boolIfDefaultFalse);
        QCOMPARE(reg.ReadBool(s, n, true), boolIfDefaultTrue);
        QCOMPARE(reg.ReadInteger(s, n, 42), integer);
        QCOMPARE(reg.ReadString(s, n, QStringLiteral("dflt")), text);
    }

    // Booleans become 1 and 0, integers their decimal text with sign, and each entry sits under a
    // bracketed header named by its section argument.
    void writesAreTextsInSections()
    {
        const QString path = freshPath();
        {
            SettingsStore reg(path);
            reg.WriteBool(QStringLiteral("PROGRAM"), QStringLiteral("L1"), true);
            reg.WriteBool(QStringLiteral("PROGRAM"), QStringLiteral("L3"), false);
            reg.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("CS"), -3);
            reg.WriteString(QStringLiteral("EFF"), QStringLiteral("DE90"), QStringLiteral("0.768"));
        }
        // The file is written without waiting for the store to be destroyed as well, but here it is.
        const QString text = fileText(path);
        QVERIFY2(text.contains(QStringLiteral("[PROGRAM]")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("L1=1")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("L3=0")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("CS=-3")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("[EFF]")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("DE90=0.768")), qPrintable(text));
    }

    // The store is still alive and no Batch is open, so the text must already be in the file after
    // this single write.
    void writeReachesFileAtOnce()
    {
        const QString path = freshPath();
        SettingsStore reg(path);
        reg.WriteString(QStringLiteral("FHIS"), QStringLiteral("H1"), QStringLiteral("/home/u/a.KVD"));
        QVERIFY(fileText(path).contains(QStringLiteral("H1=/home/u/a.KVD")));
    }

    // Batches nest; a read inside an open batch already sees its writes, and once the outer batch
    // is gone the entries from both levels are in the file.
    void batchReachesFileWhenClosed()
    {
        const QString path = freshPath();
        SettingsStore reg(path);
        {
            const SettingsStore::Batch outer(reg);
            reg.WriteString(QStringLiteral("FHIS"), QStringLiteral("H1"), QStringLiteral("a"));
            {
                const SettingsStore::Batch inner(reg);
                reg.WriteString(QStringLiteral("FHIS"), QStringLiteral("H2"), QStringLiteral("b"));
            }
            QCOMPARE(reg.ReadString(QStringLiteral("FHIS"), QStringLiteral("H2"), QString()), QStringLiteral("b"));
        }
        const QString text = fileText(path);
        QVERIFY2(text.contains(QStringLiteral("H1=a")) && text.contains(QStringLiteral("H2=b")), qPrintable(text));
    }

    // Each text holds something that INI syntax or its reader could give a meaning to: separators,
    // line breaks, a leading at sign, padding, quotes and backslashes, characters outside Latin-1,
    // nothing at all, or a section header.
    void textsSurviveTheStore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("comma") << "Main St, Springfield";
        QTest::newRow("semicolon and equals") << "a;b=c";
        QTest::newRow("lines") << "Marvolt Ltd\nUnit 4\r\nHarbour Road";
        QTest::newRow("leading at") << "@Variant(x)";
        QTest::newRow("blanks around") << "  padded  ";
        QTest::newRow("quotes and backslash") << "\"C:\\logos\\my logo.png\"";
        QTest::newRow("non-latin") << "€ Zürich ĳ 東京";
        QTest::newRow("empty") << "";
        QTest::newRow("section syntax") << "[USER]";
    }

    // A second key is written after the awkward one and read back too, so a value that spilled
    // into or swallowed the next entry would be caught.
    void textsSurviveTheStore()
    {
        QFETCH(QString, text);
        const QString path = freshPath();
        {
            SettingsStore writer(path);
            writer.WriteString(QStringLiteral("USER"), QStringLiteral("CPINFO"), text);
            writer.WriteString(QStringLiteral("USER"), QStringLiteral("PREP"), QStringLiteral("after"));
        }
        const SettingsStore reg(path);
        QCOMPARE(reg.ReadString(QStringLiteral("USER"), QStringLiteral("CPINFO"), QStringLiteral("dflt")), text);
        QCOMPARE(reg.ReadString(QStringLiteral("USER"), QStringLiteral("PREP"), QString()), QStringLiteral("after"));
    }

    // The same name in two sections is two values: reading CUSTOMREP/PREP before it is written
    // gives the default, and writing it leaves USER/PREP alone.
    void sectionsAreSeparate()
    {
        SettingsStore reg(freshPath());
        reg.WriteString(QStringLiteral("USER"), QStringLiteral("PREP"), QStringLiteral("new"));
        QCOMPARE(reg.ReadString(QStringLiteral("CUSTOMREP"), QStringLiteral("PREP"), QStringLiteral("none")),
                 QStringLiteral("none"));
        reg.WriteString(QStringLiteral("CUSTOMREP"), QStringLiteral("PREP"), QStringLiteral("old"));
        QCOMPARE(reg.ReadString(QStringLiteral("USER"), QStringLiteral("PREP"), QString()), QStringLiteral("new"));
    }

    void handEditedFile()
    {
        // The fixture was written by hand; CS is read with a default of 1, so getting 2 proves the
        // file's value was used.
        const SettingsStore reg(QStringLiteral(KELVADRA_FIXTURES "/settings/handedited.ini"));
        QCOMPARE(reg.ReadString(QStringLiteral("USER"), QStringLiteral("CPINFO"), QString()),
                 QStringLiteral("Main St, Springfield"));
        QCOMPARE(reg.ReadInteger(QStringLiteral("PROGRAM"), QStringLiteral("CS"), 1), 2);
    }

    // A store that cannot be written: nothing is created, nothing fails, reads give their defaults.
    void unwritableStoreIsIgnored()
    {
        // A plain file takes the place a folder would need, so nothing can be created below it.
        const QString blocker = m_dir.filePath(QStringLiteral("not-a-folder"));
        {
            QFile f(blocker);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString path = blocker + QStringLiteral("/KVR.ini");
        SettingsStore reg(path);
        QCOMPARE(reg.ReadInteger(QStringLiteral("PROGRAM"), QStringLiteral("CS"), 1), 1);
        // ReadNumberSetting falls back to its default text, parsed as a number, when nothing can
        // be read.
        QCOMPARE(ReadNumberSetting(reg, QStringLiteral("EFF"), QStringLiteral("DE90"), QStringLiteral("0.7683")),
                 0.7683);
        reg.WriteBool(QStringLiteral("PROGRAM"), QStringLiteral("L1"), false);
        reg.WriteString(QStringLiteral("USER"), QStringLiteral("PREP"), QStringLiteral("x"));
        QVERIFY(!QFile::exists(path));
    }

    void unreadableStoreGivesDefaults()
    {
        const QString path = freshPath();
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // An unclosed section header, control characters and stray bytes: the file exists but
            // holds no entry the store can use.
            f.write("[PROGRAM\n\x01\x02=\n\xff\xfe garbage");
        }
        const SettingsStore reg(path);
        // Both reads give their defaults, true and "-", as they would for a missing file.
        QCOMPARE(reg.ReadBool(QStringLiteral("PROGRAM"), QStringLiteral("L1"), true), true);
        QCOMPARE(reg.ReadString(QStringLiteral("PROGRAM"), QStringLiteral("CC"), QStringLiteral("-")),
                 QStringLiteral("-"));
    }

#ifdef Q_OS_UNIX
    // A FIFO in the store's place neither blocks the start nor is replaced by a plain file.
    void fifoStoreGivesDefaultsAndStaysAFifo()
    {
        const QString path = freshPath();
        // mkfifo returns 0 on success; a blocking open of a FIFO for reading waits for a writer,
        // so the test would not finish if the store opened it that way.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        {
            SettingsStore reg(path);
            QCOMPARE(reg.ReadInteger(QStringLiteral("PROGRAM"), QStringLiteral("CS"), 1), 1);
            reg.WriteString(QStringLiteral("USER"), QStringLiteral("PREP"), QStringLiteral("x"));
            // Values written during the run are there for the run.
            QCOMPARE(reg.ReadString(QStringLiteral("USER"), QStringLiteral("PREP"), QString()), QStringLiteral("x"));
        }
        const QFileInfo after(path);
        // isFile is false for a FIFO, so this holds only if the store did not replace it with a
        // regular file.
        QVERIFY(after.exists() && !after.isFile());
    }
#endif

    // On Windows the default store is a registry key under HKEY_CURRENT_USER. Elsewhere it is an
    // INI file below the generic config location, and both paths go through cleanPath before the
    // comparison.
    void userStoreLivesInTheConfigFolder()
    {
        const SettingsStore reg;
#ifdef Q_OS_WIN
        QVERIFY2(reg.location().contains(QStringLiteral("HKEY_CURRENT_USER"), Qt::CaseInsensitive),
                 qPrintable(reg.location()));
        QVERIFY2(reg.location().endsWith(QStringLiteral("SOFTWARE\\Marvolt\\KVR\\SETUP"), Qt::CaseInsensitive),
                 qPrintable(reg.location()));
#else
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QCOMPARE(QDir::cleanPath(reg.location()), QDir::cleanPath(config + QStringLiteral("/Marvolt/KVR.ini")));
#endif
    }

    // storedAfter shows the repair. A text that is no usable number (letters, empty, a comma as
    // decimal point, two points, a value beyond double's range) is overwritten with the default
    // text. A valid one, even with blanks, an exponent, a sign or no leading digit, stays exactly
    // as typed, and a missing key stays missing.
    void readNumberSetting_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("storedAfter"); // null: still missing

        QTest::newRow("missing") << false << QString() << 0.7683 << QString();
        QTest::newRow("number") << true << "0.5" << 0.5 << "0.5";
        QTest::newRow("letters") << true << "abc" << 0.7683 << "0.7683";
        QTest::newRow("empty") << true << "" << 0.7683 << "0.7683";
        QTest::newRow("comma as point") << true << "0,5" << 0.7683 << "0.7683";
        QTest::newRow("two points") << true << "0.5.1" << 0.7683 << "0.7683";
        QTest::newRow("blanks around") << true << " 0.25 " << 0.25 << " 0.25 ";
        QTest::newRow("exponent") << true << "1e-1" << 0.1 << "1e-1";
        // 1e999 exceeds the largest double, so it counts as unreadable and is repaired.
        QTest::newRow("too large") << true << "1e999" << 0.7683 << "0.7683";
        QTest::newRow("negative") << true << "-0.2" << -0.2 << "-0.2";
        QTest::newRow("no leading digit") << true << ".5" << 0.5 << ".5";
    }

    void readNumberSetting()
    {
        QFETCH(bool, present);
        QFETCH(QString, stored);
        QFETCH(double, value);
        QFETCH(QString, storedAfter);
        const QString path = freshPath();
        const QString s = QStringLiteral("EFF");
        const QString n = QStringLiteral("DE90");
        // The same store writes the value and repairs it; a second store opened afterwards reads
        // the file, proving the repair reached it.
        SettingsStore reg(path);
        if (present)
            reg.WriteString(s, n, stored);
        QCOMPARE(ReadNumberSetting(reg, s, n, QStringLiteral("0.7683")), value);
        const SettingsStore after(path);
        QCOMPARE(after.ReadString(s, n, QString()), storedAfter);
    }
};

QTEST_GUILESS_MAIN(TstSettingsStore)
#include "tst_settingsstore.moc"
