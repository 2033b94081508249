#include "gui/app/Translations.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// Our German table while it is installed; it goes with the application that owns it.
QPointer<QTranslator> &GermanTable()
{
    static QPointer<QTranslator> table;
    return table;
}

} // namespace

void ShowPercentLabelsInLanguage(QWidget &root)
{
    static const QRegularExpression bare(QStringLiteral("^(\\d+)%$"));
    for (QLabel *label : root.findChildren<QLabel *>()) {
        const QRegularExpressionMatch m = bare.match(label->text());
        if (m.hasMatch())
            label->setText(QCoreApplication::translate("AnalysisWindow", "%1%", "Percent").arg(m.captured(1)));
    }
}

bool PrefersGerman(const QStringList &uiLanguages)
{
    for (const QString &language : uiLanguages) {
        const QString code = language.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (code == u"de")
            return true;
        if (code == u"en")
            return false;
    }
    return false;
}

bool InstallGermanTranslations(QCoreApplication &app)
{
    // Owned by app, so the tables live as long as the texts are asked for.
    auto *ours = new QTranslator(&app);
    const bool oursLoaded = ours->load(QStringLiteral(":/i18n/kelvadra_de.qm"));
    if (oursLoaded) {
        QCoreApplication::installTranslator(ours);
        GermanTable() = ours;
    } else {
        delete ours;
    }

    // Qt's own table translates the standard buttons; a deployment without it keeps them English.
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return oursLoaded;
}

bool InstallTranslations(QCoreApplication &app)
{
    if (!PrefersGerman(QLocale::system().uiLanguages()))
        return false;
    return InstallGermanTranslations(app);
}

bool GermanInterface()
{
    return !GermanTable().isNull();
}
