// Files on a machine shared with other users: the run's private temporary folder and its writer, writes that
// never destroy the old file, files that are not projects read only when they are small regular files, and
// texts made fit for the formats they go into.
#include "core/files/AtomicFileWriter.h"
#include "core/files/LogoPicture.h"
#include "core/files/RegularFile.h"
#include "core/files/TempFolder.h"
#include "core/text/ControlCharacters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns a marker on failure, so a file that cannot be opened never compares equal to empty
// expected contents.
QByteArray Contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// True only when the open succeeds and every byte is written.
bool Put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// lstat reports a symbolic link itself, not its target; the mask keeps permission and special
// bits, and 0 means the call failed.
mode_t Mode(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Runs the test's writes as an ordinary user, for whom folder permissions bind (root ignores them): the paths
// given are handed to that user first.
struct Unprivileged
{
    // An effective uid other than 0 is already ordinary, so nothing is handed over and active
    // stays false.
    explicit Unprivileged(const QStringList &paths)
    {
        if (::geteuid() != 0)
            return;
        for (const QString &p : paths) {
            // Handing over must come first: once the ids drop, chown on these paths is no longer
            // allowed.
            if (::chown(QFile::encodeName(p).constData(), Nobody, Nobody) != 0)
                qWarning("cannot hand %s over", qPrintable(p));
        }
        // The group drops before the user, since setegid needs the privilege that seteuid gives
        // up; active is true only if both calls succeed.
        active = ::setegid(Nobody) == 0 && ::seteuid(Nobody) == 0;
    }
    ~Unprivileged()
    {
        // Reverse order: the user comes back first so that setegid(0) is allowed.
        if (active) {
            if (::seteuid(0) != 0 || ::setegid(0) != 0)
                qFatal("cannot become root again");
        }
    }
    static constexpr uid_t Nobody = 65534;
    // Tells the destructor whether there is anything to restore.
    bool active = false;
};

} // namespace

class TstSafeFiles : public QObject
{
    Q_OBJECT

private slots:
    // Two folders made in the same place differ, sit directly under it with mode 0700, and are
    // removed with their contents when they leave scope.
    void tempFolderIsPrivateAndNew()
    {
        QTemporaryDir shared;
        // A folder of a crashed run (or one another user made to look like one) is never taken up.
        QVERIFY(QDir(shared.path()).mkdir(QStringLiteral("kelvadra-stale")));
        QString made;
        {
            const TempFolder first(shared.path());
            const TempFolder second(shared.path());
            QVERIFY(first.isValid() && second.isValid());
            made = first.path();
            QCOMPARE(QFileInfo(made).absolutePath(), QFileInfo(shared.path()).absoluteFilePath());
            QVERIFY(made != second.path());
            QVERIFY(!made.endsWith(QLatin1String("kelvadra-stale")));
            QCOMPARE(Mode(made), mode_t(0700));
            // A file written inside shows that removal takes contents along, not only an empty
            // folder.
            QVERIFY(WritePrivateFile(QDir(made).filePath(QStringLiteral("RUVAV_EE1.WMF")), "<svg/>", nullptr));
        }
        // Gone with everything in it when the run ends.
        QVERIFY(!QFileInfo::exists(made));
        // The planted folder survives the cleanup.
        QVERIFY(QFileInfo(QDir(shared.path()).filePath(QStringLiteral("kelvadra-stale"))).isDir());

        // A temporary area that cannot take a folder: no folder, and no path that would mean the working folder.
        const TempFolder none(QDir(shared.path()).filePath(QStringLiteral("missing/deeper")));
        QVERIFY(!none.isValid());
        QVERIFY(none.path().isEmpty());
        QVERIFY(!none.errorString().isEmpty());
    }

    // The states the name can be in before the write: absent, a file, a link to another file, a
    // link to nothing, and a file only its owner may read.
    void privateWriteReplacesWhatHasTheName_data()
    {
        QTest::addColumn<QString>("planted"); // what stands under the name before the write
        QTest::newRow("nothing") << "";
        QTest::newRow("older file") << "file";
        QTest::newRow("link to the victim's file") << "link";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("read-only file") << "read-only";
    }

    void privateWriteReplacesWhatHasTheName()
    {
        QFETCH(QString, planted);
        QTemporaryDir dir;
        // A file outside the folder, the target of the link case; its contents must survive the
        // write.
        const QString victim = dir.filePath(QStringLiteral("victim.bashrc"));
        QVERIFY(Put(victim, "export PATH=/usr/bin\n"));
        const TempFolder folder(dir.path());
        const QString path = QDir(folder.path()).filePath(QStringLiteral("Plant A.pdf"));
        if (planted == u"file" || planted == u"read-only")
            QVERIFY(Put(path, "old picture"));
        if (planted == u"read-only")
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        if (planted == u"link")
            QVERIFY(QFile::link(victim, path));
        if (planted == u"dangling")
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("created-through-link")), path));

        QString error;
        QVERIFY2(WritePrivateFile(path, "%PDF-1.4 new", &error), qPrintable(error));
        QCOMPARE(Contents(path), QByteArray("%PDF-1.4 new"));
        QVERIFY(!QFileInfo(path).isSymLink());
        // The result is a regular file with mode 0600, whatever stood there before.
        QCOMPARE(Mode(path), mode_t(0600));
        // Never written through a link, and nothing left beside it.
        QCOMPARE(Contents(victim), QByteArray("export PATH=/usr/bin\n"));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("created-through-link"))));
        // Hidden is included so that a dot-named leftover would also show.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Plant A.pdf")});
    }

    // Each refusal must return false and fill the error text.
    void privateWriteRefusals()
    {
        QTemporaryDir dir;
        const TempFolder folder(dir.path());
        QString error;
        // A folder standing under the name: refused with the system's words, the folder kept.
        const QString blocked = QDir(folder.path()).filePath(QStringLiteral("RUVAV_EE1.WMF"));
        QVERIFY(QDir().mkdir(blocked));
        QVERIFY(!WritePrivateFile(blocked, "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(blocked).isDir());
        // An unusable temporary folder gives relative names: never the working folder.
        const QString before = QDir::currentPath();
        // Switching into dir means a relative name would land in dir, where the check below looks.
        QVERIFY(QDir::setCurrent(dir.path()));
        error.clear();
        // The invalid folder's path is empty, so the name built from it carries no folder.
        QVERIFY(
            !WritePrivateFile(QDir(TempFolder(dir.filePath("no/such")).path()).filePath("RUVAV_EE2.WMF"), "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("RUVAV_EE2.WMF"))));
        // Restores the working folder for the later tests.
        QVERIFY(QDir::setCurrent(before));
    }

    // Runs the atomic write where the folder may not take new files but the target itself may be
    // written.
    void readOnlyFolderKeepsTheTargetWhole()
    {
        QTemporaryDir dir;
        // Others need search access on the temporary dir to reach the folder once the ids drop.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther));
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(folder));
        const QString target = folder + QStringLiteral("/report.pdf");
        // Old and new contents differ in size and byte, 214 KiB of 'p' against 319 KiB of 't', so
        // any partial write would show in the comparison.
        const QByteArray old(214 * 1024, 'p');
        QVERIFY(Put(target, old));
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // Read and search only: no file can be created, renamed or removed in the folder.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        bool written = true;
        QString error;
        {
            // The folder and the target are handed over only when running as root.
            const Unprivileged user({folder, target});
            // Still root means the drop failed, and root would ignore the folder's permissions.
            if (::geteuid() == 0)
                QSKIP("cannot run as an ordinary user");
            // The file itself may be written; a write in place that fails half-way would destroy it.
            QVERIFY(QFileInfo(target).isWritable());
            written = WriteFileAtomically(target, QByteArray(319 * 1024, 't'), &error);
        }
        // Write access comes back after the user scope ends so the temporary dir can be removed
        // afterwards.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!written);
        // The error is the system's own text for a permission refusal.
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EACCES)));
        QCOMPARE(Contents(target), old);
        // Only the target remains: no temporary file was left in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
    }

    // Regular files and links to them are read; FIFOs, devices, folders, missing paths and files
    // over the cap are not.
    void onlySmallRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read");
        QTest::newRow("regular file") << "file" << true;
        QTest::newRow("link to a regular file") << "link" << true;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("link to a FIFO") << "link to fifo" << false;
        QTest::newRow("/dev/zero") << "/dev/zero" << false;
        QTest::newRow("link to /dev/zero") << "link to /dev/zero" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("larger than the cap") << "large" << false;
    }

    // A FIFO or a device as the logo once hung the report or filled the memory; a hang here ends the test run.
    void onlySmallRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString logo = QStringLiteral(KELVADRA_FIXTURES "/logo/logo.png");
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        // The FIFO is made in every row so that the link case can point at it.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QString path = dir.filePath(QStringLiteral("logo.png"));
        if (kind == u"file")
            QVERIFY(QFile::copy(logo, path));
        else if (kind == u"link")
            QVERIFY(QFile::link(logo, path));
        else if (kind == u"fifo")
            path = fifo;
        else if (kind == u"link to fifo")
            QVERIFY(QFile::link(fifo, path));
        else if (kind == u"/dev/zero")
            path = kind;
        else if (kind == u"link to /dev/zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == u"folder")
            path = dir.path();
        else if (kind == u"large")
            QVERIFY(QFile::copy(logo, path) && QFile::resize(path, MaxLogoFileSize + 1));

        // The large row's file is one byte longer than the cap passed here, so it must be refused.
        const std::optional<QByteArray> bytes = ReadRegularFile(path, MaxLogoFileSize);
        QCOMPARE(bytes.has_value(), read);
        if (read)
            QCOMPARE(*bytes, Contents(logo));
        // The report then goes on without the logo, as for a missing one.
        QCOMPARE(ReadLogoPicture(path, QSize(250, 100)).isNull(), !read);
    }

    // Two paths are the same file when they lead to one file: another spelling, a symbolic link
    // and a hard link count; a copy and a path that does not exist yet do not.
    void sameFile_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("same path") << "plant.KVD" << true;
        QTest::newRow("another spelling") << "./sub/../plant.KVD" << true;
        QTest::newRow("symbolic link") << "link.KVD" << true;
        QTest::newRow("hard link") << "hard.KVD" << true;
        QTest::newRow("a copy") << "copy.KVD" << false;
        QTest::newRow("not there yet") << "plant.pdf" << false;
    }

    void sameFile()
    {
        QFETCH(QString, other);
        QFETCH(bool, same);
        QTemporaryDir dir;
        const QDir d(dir.path());
        QVERIFY(d.mkdir(QStringLiteral("sub")));
        QVERIFY(Put(d.filePath("plant.KVD"), "[DATA ENERGY SAVER]\r\n"));
        QVERIFY(Put(d.filePath("copy.KVD"), "[DATA ENERGY SAVER]\r\n"));
        QVERIFY(QFile::link(d.filePath("plant.KVD"), d.filePath("link.KVD")));
        // ::link makes a hard link, which QFile::link does not.
        QCOMPARE(::link(QFile::encodeName(d.filePath("plant.KVD")).constData(),
                        QFile::encodeName(d.filePath("hard.KVD")).constData()),
                 0);
        QCOMPARE(IsSameFile(d.filePath(other), d.filePath("plant.KVD")), same);
        // Checked in both argument orders, so the answer does not depend on which side is which.
        QCOMPARE(IsSameFile(d.filePath("plant.KVD"), d.filePath(other)), same);
    }

    // kept lists the control characters allowed to stay; with tab and line feed kept, a carriage
    // return still goes, and with nothing kept tab and line feed go too.
    void controlCharactersLeave_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("expected");
        const QString tabAndLine = QStringLiteral("\t\n");
        QTest::newRow("plain text is kept whole")
            << QStringLiteral("Plant A – €") << tabAndLine << QStringLiteral("Plant A – €");
        // The length 12 is given because the literal holds a NUL, which would end a read without a
        // length early; ESC goes but the rest of its sequence stays, hence [31m.
        QTest::newRow("NUL, BEL, ESC, DEL")
            << QString::fromUtf16(u"a\0b\ac\x1b[31md\x7f", 12) << tabAndLine << "abc[31md";
        // C1 codes such as U+0085 and U+009B go as well as C0 ones.
        QTest::newRow("C1 codes") << QString::fromUtf16(u"x\u0085y\u009bz") << tabAndLine << "xyz";
        QTest::newRow("tab and line feed kept") << "a\tb\nc\rd" << tabAndLine << "a\tb\ncd";
        QTest::newRow("nothing kept") << "a\tb\nc" << QString() << "abc";
        QTest::newRow("no XML has these") << QString::fromUtf16(u"a\uFFFEb\uFFFFc") << tabAndLine << "abc";
    }

    void controlCharactersLeave()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QFETCH(QString, expected);
        QCOMPARE(WithoutControlCharacters(text, kept), expected);
    }
};

QTEST_GUILESS_MAIN(TstSafeFiles)
#include "tst_safefiles.moc"
