/*
 * Runs the built command-line program the way a terminal user would. It forces a C.UTF-8 locale,
 * can strip the display variables, and waits at most a minute. Fixture points at the fixtures
 * folder, and SvgTexts collects the text of an SVG's text elements.
 */
#include "CliRun.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

CliRun RunCli(const QStringList &args, bool noDisplay)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Fixes the number separators whatever the calling user's locale is.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    if (noDisplay) {
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KELVADRA_CLI), args);
    CliRun r;
    // On a timeout or crash the default CliRun comes back: exitCode -1 and empty output.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString Fixture(const QString &name)
{
    return QStringLiteral(KELVADRA_FIXTURES "/") + name;
}

QStringList SvgTexts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd()) {
        // IncludeChildElements concatenates the text of nested elements such as tspan into one
        // entry.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}
