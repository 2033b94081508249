#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

// The program's own pictures, drawn rather than shipped so that they stay sharp at any scale.
namespace ProductArt {

// A fan impeller in its housing: a hub and swept blades around centre.
void paintImpeller(QPainter &p, QPointF centre, qreal radius, const QColor &colour, int blades = 6);

// The falling curves of power against flow behind the pictures: the cube law of a drive beside a
// throttled machine.
void paintPowerCurves(QPainter &p, const QRectF &area, const QColor &colour);

// The splash picture: product name, tagline and version on a deep blue ground.
QPixmap splashPicture(QSize size, qreal devicePixelRatio, const QString &title, const QString &tagline,
                      const QString &footer);

// The about box's emblem.
QPixmap emblem(int side, qreal devicePixelRatio);

// The tall picture at the left edge of the small windows.
QPixmap bannerPicture(QSize size, qreal devicePixelRatio);

// The main window's quiet background: white into pale blue with the curves and the impeller.
void paintBackdrop(QPainter &p, const QRectF &area);

} // namespace ProductArt
