#include "PageInk.h"

#include <QColor>
#include <algorithm>

double InkSpan(const QImage &page, const QRectF &boxPx, double pxPerMm)
{
    // Shrinks the box by one millimetre on each side, rounds it out to whole pixels and clips it
    // to the page.
    const QRect inside = boxPx.adjusted(pxPerMm, pxPerMm, -pxPerMm, -pxPerMm).toAlignedRect() & page.rect();
    int left = -1, right = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Lighter than the charts' gridlines and floors, darker than JPEG's ripples on white.
            if (page.pixelColor(x, y).lightness() < 235) {
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // The width between the ink columns is counted inclusively and divided by the full box width.
    // For example, ink from x=10 to x=59 in a 100 px box gives 50 / 100 = 0.5.
    return left < 0 ? 0 : (right - left + 1) / boxPx.width();
}
