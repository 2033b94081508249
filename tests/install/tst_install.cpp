// The installed program: `cmake --install` into a temporary prefix, then what was installed there runs
// with nothing of the sources or the build folder: kelvadra-cli estimates, the desktop entry is valid and
// names what was installed, project files get their type, and the program starts on a project.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run RunProgram(const QString &program, const QStringList &args, const QString &workingDir = {},
               const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return {-1, {}, program.toUtf8() + " did not finish: " + p.errorString().toUtf8()};
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QString Fixture(const char *name)
{
    return QStringLiteral(KELVADRA_FIXTURES "/") + QLatin1String(name);
}

// The value of key in the [Desktop Entry] group; QSettings would split its lists at the semicolons.
QString DesktopValue(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return {};
}

} // namespace

class TstInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesGoWhereTheDesktopLooks_data();
    void filesGoWhereTheDesktopLooks();
    void cliEstimatesFromThePrefix_data();
    void cliEstimatesFromThePrefix();
    void desktopEntryIsValidAndNamesWhatWasInstalled();
    void projectFilesHaveTheirType_data();
    void projectFilesHaveTheirType();
    void programOpensTheProjectItIsGiven();
    void translationsAndHelpTravelInsideTheProgram();

private:
    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }

    QTemporaryDir m_prefix;
    QTemporaryDir m_work; // where the installed programs run and keep their settings
};

void TstInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QVERIFY(m_work.isValid());
    const Run install =
        RunProgram(QStringLiteral(KELVADRA_CMAKE), {QStringLiteral("--install"), QStringLiteral(KELVADRA_BUILD_DIR),
                                                    QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY2(install.exitCode == 0, install.err.constData());

    // The prefix's shared data comes first, as /usr/share does for the package; set before the first
    // QMimeDatabase, which keeps the folders it found.
    qputenv("XDG_DATA_DIRS", (installed(QStringLiteral("share")) + QLatin1String(":/usr/share")).toUtf8());
    // The type database of the prefix, as the package's trigger builds it in /usr/share/mime; it checks
    // the type's XML.
    const Run mime = RunProgram(QStringLiteral("update-mime-database"), {installed(QStringLiteral("share/mime"))});
    QVERIFY2(mime.exitCode == 0 && mime.err.isEmpty(), mime.err.constData());
}

void TstInstall::filesGoWhereTheDesktopLooks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("program") << "bin/kelvadra" << true;
    QTest::newRow("command line") << "bin/kelvadra-cli" << true;
    QTest::newRow("menu entry") << "share/applications/kelvadra.desktop" << false;
    QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/kelvadra.svg" << false;
    QTest::newRow("project icon") << "share/icons/hicolor/scalable/mimetypes/application-x-kelvadra-project.svg"
                                  << false;
    QTest::newRow("project type") << "share/mime/packages/kelvadra.xml" << false;
    QTest::newRow("manual page") << "share/man/man1/kelvadra-cli.1.gz" << false;
    QTest::newRow("program's manual page") << "share/man/man1/kelvadra.1.gz" << false;
}

void TstInstall::filesGoWhereTheDesktopLooks()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path));
    QCOMPARE(file.isExecutable(), executable);
}

void TstInstall::cliEstimatesFromThePrefix_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fan defaults") << QStringList{QStringLiteral("estimate")} << "Payback Estimation: Fan Application";
    QTest::newRow("pump defaults") << QStringList{QStringLiteral("estimate"), QStringLiteral("--pump")}
                                   << "Payback Estimation: Pump Application";
    QTest::newRow("fan project") << QStringList{QStringLiteral("estimate"), Fixture("fan_defaults.KVD")} << "Damper";
    QTest::newRow("pump project, json") << QStringList{QStringLiteral("estimate"), Fixture("pump_custom_curve.KVD"),
                                                       QStringLiteral("--json")}
                                        << "\"savingsRows\"";
}

void TstInstall::cliEstimatesFromThePrefix()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    const Run built = RunProgram(QStringLiteral(KELVADRA_BUILT_CLI), args);
    const Run ours = RunProgram(installed(QStringLiteral("bin/kelvadra-cli")), args, m_work.path());
    QVERIFY2(ours.exitCode == 0, ours.err.constData());
    QVERIFY2(ours.out.contains(expected.toUtf8()), ours.out.constData());
    QCOMPARE(ours.out, built.out);
}

void TstInstall::desktopEntryIsValidAndNamesWhatWasInstalled()
{
    const QString entry = installed(QStringLiteral("share/applications/kelvadra.desktop"));
    const Run check = RunProgram(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(check.exitCode == 0 && check.out.isEmpty() && check.err.isEmpty(), check.out + check.err);

    const QString exec = DesktopValue(entry, QStringLiteral("Exec"));
    QCOMPARE(exec, QStringLiteral("kelvadra %f"));
    QVERIFY(QFileInfo(installed(QLatin1String("bin/") + exec.section(u' ', 0, 0))).isExecutable());
    const QString icon = DesktopValue(entry, QStringLiteral("Icon"));
    QVERIFY(QFileInfo::exists(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
    QCOMPARE(DesktopValue(entry, QStringLiteral("MimeType")), QStringLiteral("application/x-kelvadra-project;"));
    QVERIFY(QMimeDatabase().mimeTypeForName(QStringLiteral("application/x-kelvadra-project")).isValid());
    QVERIFY(!DesktopValue(entry, QStringLiteral("Comment[de]")).isEmpty());
    QVERIFY(!DesktopValue(entry, QStringLiteral("GenericName[de]")).isEmpty());
}

void TstInstall::projectFilesHaveTheirType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("type");
    const QString saved = Fixture("fan_defaults.KVD");
    QTest::newRow("as the program saves it") << "Plant A.KVD" << saved << "application/x-kelvadra-project";
    QTest::newRow("lower case") << "plant.kvd" << saved << "application/x-kelvadra-project";
    QTest::newRow("by name alone") << "empty.KVD" << Fixture("empty.KVD") << "application/x-kelvadra-project";
    QTest::newRow("by content, no extension") << "Plant A" << saved << "application/x-kelvadra-project";
    QTest::newRow("other text") << "notes" << QString(KELVADRA_HELP_SOURCES "/help.css") << "text/plain";
}

void TstInstall::projectFilesHaveTheirType()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(QString, type);
    const QString path = m_work.filePath(name);
    QFile::remove(path);
    QVERIFY(QFile::copy(content, path));

    const QMimeType found = QMimeDatabase().mimeTypeForFile(path);
    QCOMPARE(found.name(), type);
    if (type == u"application/x-kelvadra-project") {
        QCOMPARE(found.comment(), QStringLiteral("Kelvadra project"));
        QVERIFY(found.inherits(QStringLiteral("text/plain")));
        QCOMPARE(found.iconName(), QStringLiteral("application-x-kelvadra-project"));
    }
}

// Started as the file manager starts it, on a project, with a settings folder of its own: it stores where
// it runs from, and the project's power unit (kW) and currency (euro), which differ from the defaults,
// become the program's.
void TstInstall::programOpensTheProjectItIsGiven()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    const QString project = m_work.filePath(QStringLiteral("Halle 2.KVD"));
    QFile::remove(project);
    QVERIFY(QFile::copy(Fixture("kw_euro.KVD"), project));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(m_work.path());
    program.start(installed(QStringLiteral("bin/kelvadra")), {project});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    const QString ini = config.filePath(QStringLiteral("Marvolt/KVR.ini"));
    auto stored = [&](const char *key) {
        return QSettings(ini, QSettings::IniFormat).value(QLatin1String(key));
    };
    // The program runs until it is closed; opening the project stores its units last.
    QTRY_COMPARE_WITH_TIMEOUT(stored("PROGRAM/PS").toString(), QStringLiteral("1"), 60000);
    QCOMPARE(stored("PROGRAM/CS").toString(), QStringLiteral("0"));
    QCOMPARE(stored("PRG/PROGRAMPATH").toString(), QFileInfo(installed(QStringLiteral("bin"))).absoluteFilePath());
    QCOMPARE(program.state(), QProcess::Running);

    program.terminate();
    QVERIFY(program.waitForFinished(30000));
}

// The German texts and the help pages are Qt resources of the program, so they need no folder of their
// own: their names are in the installed program's resource table (stored as UTF-16). The window tests
// show that the German interface finds them there.
void TstInstall::translationsAndHelpTravelInsideTheProgram()
{
    QFile program(installed(QStringLiteral("bin/kelvadra")));
    QVERIFY(program.open(QIODevice::ReadOnly));
    const QByteArray bytes = program.readAll();
    auto utf16 = [](const QString &name) {
        QByteArray b;
        for (const QChar c : name)
            b.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        return b;
    };
    QVERIFY(bytes.contains(utf16(QStringLiteral("help"))));
    QVERIFY(bytes.contains(utf16(QStringLiteral("kelvadra_de.qm"))));
    const QStringList pages =
        QDir(QStringLiteral(KELVADRA_HELP_SOURCES)).entryList({QStringLiteral("*.htm")}, QDir::Files);
    QVERIFY(!pages.isEmpty());
    for (const QString &page : pages)
        QVERIFY2(bytes.contains(utf16(page)), qPrintable(page));
}

QTEST_GUILESS_MAIN(TstInstall)
#include "tst_install.moc"
