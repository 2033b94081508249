/*
 * Turns typed text into a .pdf attachment name, falling back to the given base and then to
 * "Report", and builds the translated default mail subject.
 */
#include "core/mail/AttachmentName.h"

#include "core/files/SafeFileName.h"

#include <QCoreApplication>

QString AttachmentFileName(const QString &typed, const QString &fallbackBase)
{
    QString name = typed.trimmed();
    // Stripped first, so a typed extension is not doubled.
    if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name.chop(4);
    name = SafeFileBaseName(name);
    if (name.isEmpty())
        name = SafeFileBaseName(fallbackBase);
    if (name.isEmpty())
        name = QStringLiteral("Report");
    // Room for the extension within the 255 bytes most file systems allow.
    while (name.toUtf8().size() > 200)
        name.chop(1);
    return name + QLatin1String(".pdf");
}

QString DefaultMailSubject(const QString &projectName)
{
    return QCoreApplication::translate("EmailReportDialog", "Energy estimation \u2014 %1").arg(projectName);
}
