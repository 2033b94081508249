/*
 * Draws the program's pictures with QPainter. Two primitives, an impeller and a pair of curves,
 * are scaled into a rectangle or around a centre, and the picture builders and the backdrop lay
 * them over a blue or white gradient. Each builder makes its pixmap at the device pixel ratio but
 * paints in logical units, so the same fractions of the size stay sharp on any screen. Both
 * primitives save and restore the painter, so callers can chain them without resetting the pen,
 * brush or transform.
 */
#include "gui/app/ProductArt.h"

#include "gui/look/ProgramLook.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace ProductArt {

void paintImpeller(QPainter &p, QPointF centre, qreal radius, const QColor &colour, int blades)
{
    // Saving first keeps the translate, rotations, pen and brush below from leaking to the caller;
    // the restore at the end undoes all of them.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Each blade is drawn in its own frame, rotated 360/blades degrees from the last, so six
    // blades are 60 degrees apart. A count of zero or less skips the loop and its division,
    // leaving only the hub and the housing.
    for (int i = 0; i < blades; ++i) {
        p.save();
        p.rotate(360.0 * i / blades);
        // A broad blade swept against the turning direction, with a rounded tip.
        QPainterPath blade;
        // Blade coordinates are fractions of radius in the rotated frame. The root starts at 0.20
        // r, inside the 0.22 r hub disc drawn afterwards, so the join is hidden.
        blade.moveTo(radius * 0.20, -radius * 0.07);
        blade.cubicTo(radius * 0.42, -radius * 0.22, radius * 0.76, -radius * 0.36, radius * 0.96, -radius * 0.22);
        blade.quadTo(radius * 1.04, -radius * 0.06, radius * 0.92, radius * 0.08);
        blade.cubicTo(radius * 0.70, radius * 0.16, radius * 0.42, radius * 0.12, radius * 0.20, radius * 0.07);
        blade.closeSubpath();
        p.drawPath(blade);
        p.restore();
    }
    QColor ring = colour;
    // The hub is drawn more opaque than the blades: an alpha of 150/255, about 0.59, becomes 0.94.
    // The cap at 1.0 keeps a nearly opaque colour valid.
    ring.setAlphaF(qMin(1.0, colour.alphaF() * 1.6));
    p.setBrush(ring);
    p.drawEllipse(QPointF(0, 0), radius * 0.22, radius * 0.22);
    // The housing.
    p.setBrush(Qt::NoBrush);
    // The housing ring sits at 1.12 r, so the drawing reaches past radius. Its pen is 4.5 percent
    // of the radius but never thinner than one unit.
    p.setPen(QPen(colour, qMax(1.0, radius * 0.045)));
    p.drawEllipse(QPointF(0, 0), radius * 1.12, radius * 1.12);
    p.restore();
}

void paintPowerCurves(QPainter &p, const QRectF &area, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    QPainterPath cube;
    QPainterPath throttled;
    constexpr int steps = 48;
    // Each curve is a polyline of 49 points, with f running from 0 to 1 across the width and each
    // height measured up from the bottom edge.
    for (int i = 0; i <= steps; ++i) {
        const qreal f = qreal(i) / steps;
        // Cube-law curve: at half width it stands at 0.5³ = 0.125 of the area's height.
        const QPointF a(area.left() + f * area.width(), area.bottom() - f * f * f * area.height());
        // Throttled curve: it starts at 0.45 of the height, and at half width it stands at 0.45 +
        // 0.55 × 0.25 = 0.5875. Both curves meet at the top right corner.
        const QPointF b(area.left() + f * area.width(), area.bottom() - (0.45 + 0.55 * f * f) * area.height());
        if (i == 0) {
            cube.moveTo(a);
            throttled.moveTo(b);
        } else {
            cube.lineTo(a);
            throttled.lineTo(b);
        }
    }
    QPen pen(colour, 2.0);
    p.setPen(pen);
    p.drawPath(cube);
    QColor faint = colour;
    // The throttled curve is dashed at 55 percent of the colour's alpha, so the cube curve reads
    // as the main line.
    faint.setAlphaF(colour.alphaF() * 0.55);
    pen.setColor(faint);
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawPath(throttled);
    p.restore();
}

QPixmap splashPicture(QSize size, qreal devicePixelRatio, const QString &title, const QString &tagline,
                      const QString &footer)
{
    // The pixmap holds size × ratio device pixels; for example 560 × 320 at ratio 2 gives 1120 ×
    // 640. Setting the ratio lets every coordinate below stay in logical units.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));

    QLinearGradient ground(r.topLeft(), r.bottomRight());
    ground.setColorAt(0.0, QColor(0x15, 0x33, 0x5E));
    ground.setColorAt(1.0, QColor(0x2C, 0x6B, 0xB8));
    // The gradient covers the whole pixmap, so no transparent fill is needed first.
    p.fillRect(r, ground);

    QRadialGradient glow(QPointF(r.width() * 0.78, r.height() * 0.42), r.height() * 0.62);
    glow.setColorAt(0.0, QColor(255, 255, 255, 48));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(r, glow);

    paintPowerCurves(p, QRectF(r.width() * 0.08, r.height() * 0.50, r.width() * 0.84, r.height() * 0.34),
                     QColor(255, 255, 255, 70));
    paintImpeller(p, QPointF(r.width() * 0.845, r.height() * 0.40), r.height() * 0.235, QColor(255, 255, 255, 150));

    p.setPen(Qt::white);
    QFont titleFont = p.font();
    // Font sizes are fractions of the height: at a height of 320 the title is 38 pixels, the
    // tagline 15 and the footer 12.
    titleFont.setPixelSize(qRound(r.height() * 0.12));
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.drawText(QRectF(r.width() * 0.07, r.height() * 0.16, r.width() * 0.62, r.height() * 0.16),
               Qt::AlignLeft | Qt::AlignVCenter, title);

    // Each font starts from the painter's current one, so the tagline must clear the title's bold;
    // the footer then keeps the tagline's regular weight.
    QFont taglineFont = p.font();
    taglineFont.setPixelSize(qRound(r.height() * 0.048));
    taglineFont.setBold(false);
    p.setFont(taglineFont);
    p.setPen(QColor(0xDC, 0xE8, 0xF6));
    p.drawText(QRectF(r.width() * 0.07, r.height() * 0.33, r.width() * 0.58, r.height() * 0.16),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tagline);

    QFont footerFont = p.font();
    footerFont.setPixelSize(qRound(r.height() * 0.038));
    p.setFont(footerFont);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRectF(r.width() * 0.07, r.height() * 0.86, r.width() * 0.86, r.height() * 0.08),
               Qt::AlignLeft | Qt::AlignVCenter, footer);
    return pixmap;
}

QPixmap emblem(int side, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // The rounded square leaves its corners empty, so the pixmap starts transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, side, side);
    QLinearGradient ground(r.topLeft(), r.bottomRight());
    ground.setColorAt(0.0, QColor(0x15, 0x33, 0x5E));
    ground.setColorAt(1.0, QColor(0x2C, 0x6B, 0xB8));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    // The one-unit inset keeps the antialiased edge from being cut at the pixmap border. Corners
    // are rounded by 18 percent of the side.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), side * 0.18, side * 0.18);
    // With a radius of 0.38 of the side, the housing at 1.12 r spans 0.85 of the side and fits
    // inside the square.
    paintImpeller(p, r.center(), side * 0.38, QColor(255, 255, 255, 220));
    return pixmap;
}

QPixmap bannerPicture(QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0.0, QColor(0x15, 0x33, 0x5E));
    ground.setColorAt(1.0, QColor(0x2C, 0x6B, 0xB8));
    p.fillRect(r, ground);
    const qreal w = r.width();
    // Positions come from the width, so a taller banner keeps the impeller at the same distance
    // from the top. At 160 × 480 the centre is (80, 99.2) with radius 54.4, and the curves span y
    // 328 to 424.
    paintImpeller(p, QPointF(w * 0.5, w * 0.62), w * 0.34, QColor(255, 255, 255, 190));
    paintPowerCurves(p, QRectF(w * 0.10, r.height() - w * 0.95, w * 0.80, w * 0.60), QColor(255, 255, 255, 90));
    return pixmap;
}

void paintBackdrop(QPainter &p, const QRectF &area)
{
    p.save();
    QLinearGradient ground(area.topLeft(), area.bottomLeft());
    ground.setColorAt(0.0, Qt::white);
    // The gradient ends in paleBlue, the window colour of the program's palette, so the backdrop
    // blends with the window around it.
    ground.setColorAt(1.0, ProgramColours::paleBlue());
    p.fillRect(area, ground);

    QColor curves = ProgramColours::lightBlue();
    curves.setAlpha(230);
    const qreal h = area.height();
    paintPowerCurves(
        p, QRectF(area.left() + area.width() * 0.05, area.bottom() - h * 0.36, area.width() * 0.90, h * 0.26), curves);
    QColor fan = ProgramColours::lightBlue();
    fan.setAlpha(170);
    // The impeller's size and place follow the height, with its centre 0.30 h in from the right
    // edge, so it keeps its proportions as the window widens.
    paintImpeller(p, QPointF(area.right() - h * 0.30, area.top() + h * 0.27), h * 0.18, fan);
    p.restore();
}

} // namespace ProductArt
