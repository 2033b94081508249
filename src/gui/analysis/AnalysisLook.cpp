/*
 * Fixed font and colours for the analysis window, plus helpers that apply colours through a copy
 * of a widget's palette. SetTextColour and TextColour both use the WindowText role, so one reads
 * what the other wrote.
 */
#include "gui/analysis/AnalysisLook.h"

#include <QPalette>
#include <QWidget>

QFont WindowFont()
{
    QFont font(QStringLiteral("Arial"));
    // The family list is tried in order, so Liberation Sans is used only where Arial is absent;
    // pixel size keeps the text height independent of screen resolution.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(13);
    return font;
}

QColor PageBackground()
{
    return QColor(0xEE, 0xF4, 0xFB);
}

QColor BadgeBackground()
{
    return QColor(0xFF, 0xF6, 0xBF);
}

QColor RedText()
{
    return QColor(Qt::red);
}

QColor BlackText()
{
    return QColor(Qt::black);
}

QColor GreyText()
{
    return QColor(0x6E, 0x6E, 0x6E);
}

QColor LinkText()
{
    return QColor(Qt::blue);
}

void PaintBand(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    // Without auto-fill, the Window colour of a child widget is not painted, so the band would
    // stay invisible.
    widget.setAutoFillBackground(true);
}

void SetTextColour(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

QColor TextColour(const QWidget &widget)
{
    return widget.palette().color(QPalette::WindowText);
}
