/*
 * Maps chart slots 1…5 to their fixed series colours, and the duty cycle's validity to a bar
 * colour.
 */
#include "core/charts/ChartModel.h"

QColor SlotColour(int slot)
{
    switch (slot) {
    case 1:
        return QColor(0x8C, 0xC6, 0x3F); // lime green
    case 2:
        return QColor(0xE5, 0x48, 0x4D); // red
    case 3:
        return QColor(0x2F, 0x6F, 0xDE); // blue
    case 4:
        return QColor(0x1E, 0x8A, 0x4C); // green
    case 5:
        return QColor(0xF5, 0xC2, 0x1B); // yellow
    default:
        // Any other slot number gets one fallback colour.
        return QColor(0x8A, 0x94, 0xA6);
    }
}

QColor DutyBarColour(bool totalValid)
{
    return totalValid ? QColor(0x2B, 0x63, 0xD9) : QColor(0xE0, 0x3A, 0x3A);
}
