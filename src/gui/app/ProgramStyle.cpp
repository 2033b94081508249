/*
 * Sets the application-wide look, the Fusion style with a palette built from ProgramColours, and
 * gives a helper that turns a label into a heading.
 */
#include "gui/app/ProgramStyle.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStyleFactory>

void ApplyProgramStyle(QApplication &app)
{
    // If Fusion cannot be created, the platform's own style stays in place.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);

    using namespace ProgramColours;
    const QColor button(0xE9, 0xEF, 0xF8);
    // The two-colour constructor derives every role from the button and window colours; the roles
    // that matter are then set explicitly.
    QPalette p(button, paleBlue());
    p.setColor(QPalette::WindowText, text());
    p.setColor(QPalette::Text, text());
    p.setColor(QPalette::ButtonText, text());
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xEE, 0xF3, 0xFA));
    p.setColor(QPalette::Highlight, blue());
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, link());
    p.setColor(QPalette::LinkVisited, QColor(0x4A, 0x4F, 0xA8));
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFD, 0xEE));
    p.setColor(QPalette::ToolTipText, text());
    p.setColor(QPalette::PlaceholderText, mutedText());
    const QColor disabled(0x8E, 0x99, 0xA8);
    // Only the disabled group gets the grey, so enabled widgets keep the dark text set above.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xA9, 0xB8, 0xCC));
    app.setPalette(p);
}

void MakeHeading(QLabel &label, int pointSizeIncrease)
{
    QFont f = label.font();
    f.setPointSizeF(f.pointSizeF() + pointSizeIncrease);
    f.setBold(true);
    label.setFont(f);
    QPalette p = label.palette();
    p.setColor(QPalette::WindowText, ProgramColours::deepBlue());
    // The palette is set on this label alone, so the deep blue does not reach other labels.
    label.setPalette(p);
}
