#pragma once

// The program's one look: every window takes its font, button height, spacing and colours from here.
// The report keeps its own font (Arial metrics), laid out in millimetres.

#include <QColor>
#include <QFont>

class QApplication;
class QLabel;
class QWidget;

namespace ProgramLook {
// The spacing scale, in device-independent pixels.
inline constexpr int SpacingSmall = 4;
inline constexpr int Spacing = 8;
inline constexpr int SpacingLarge = 16;
inline constexpr int WindowMargin = 12;
// Every push button is at least this high.
inline constexpr int ButtonHeight = 28;

// The interface font of every window: Liberation Sans (installed with the program; Arial's metrics),
// else Arial, else the platform's sans-serif, at 10 points.
QFont InterfaceFont();

// How wide a window must be for its title bar to show the whole title: the title in a bold title-bar font a
// little larger than the interface's, and room for the window manager's icon and buttons.
int WidthForTitle(const QString &title);
} // namespace ProgramLook

// The program's colours: a calm blue on white.
namespace ProgramColours {
inline QColor deepBlue()
{
    return QColor(0x1B, 0x3F, 0x73);
}
inline QColor blue()
{
    return QColor(0x2B, 0x63, 0xB0);
}
inline QColor lightBlue()
{
    return QColor(0xDC, 0xE8, 0xF6);
}
inline QColor paleBlue()
{
    return QColor(0xF2, 0xF6, 0xFC);
}
inline QColor text()
{
    return QColor(0x1E, 0x29, 0x38);
}
inline QColor mutedText()
{
    return QColor(0x55, 0x65, 0x7A);
}
inline QColor link()
{
    return QColor(0x1F, 0x5F, 0xB8);
}
inline QColor linkHover()
{
    return QColor(0x3A, 0x93, 0xE8);
}
inline QColor stepMarker()
{
    return QColor(0xFF, 0xE8, 0x8A);
}
inline QColor warning()
{
    return QColor(0xC6, 0x28, 0x28);
}
} // namespace ProgramColours

// Fusion with the program's palette, font, button height and spacing.
void ApplyProgramStyle(QApplication &app);

// A window's heading: larger, bold, deep blue.
void MakeHeading(QLabel &label, int pointSizeIncrease = 5);

// The colours the analysis window and the overview give their pages and figures.
QColor PageBackground();  // the pale blue of every window
QColor BadgeBackground(); // the step markers' yellow
QColor RedText();         // a figure that is a loss, a total that is wrong
QColor BlackText();       // the interface's text colour
QColor GreyText();        // hints
QColor LinkText();

// Fills the widget's background with colour.
void PaintBand(QWidget &widget, const QColor &colour);
// The colour a label's text is drawn in.
void SetTextColour(QWidget &widget, const QColor &colour);
QColor TextColour(const QWidget &widget);
