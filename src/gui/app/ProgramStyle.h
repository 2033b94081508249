#pragma once

#include <QColor>

class QApplication;
class QLabel;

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
} // namespace ProgramColours

// Fusion with the program's blue palette.
void ApplyProgramStyle(QApplication &app);

// A window's heading: larger, bold, deep blue.
void MakeHeading(QLabel &label, int pointSizeIncrease = 5);
