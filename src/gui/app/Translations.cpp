#include "gui/app/Translations.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>

void ShowPercentLabelsInLanguage(QWidget &root)
{
    static const QRegularExpression bare(QStringLiteral("^(\\d+)%$"));
    for (QLabel *label : root.findChildren<QLabel *>()) {
        const QRegularExpressionMatch m = bare.match(label->text());
        if (m.hasMatch())
            label->setText(QCoreApplication::translate("AnalysisWindow", "%1%", "Percent").arg(m.captured(1)));
    }
}
