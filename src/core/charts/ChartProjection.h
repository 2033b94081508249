#pragma once

#include "core/charts/ChartView.h"

#include <QMatrix4x4>
#include <QPointF>
#include <QRectF>

// Where the plot box of a chart lies on the page. World coordinates: x along the bottom axis
// (0 … width), y up (0 … height), z into the page (0 … depth at the back wall), in pixels of the front face.
class ChartProjection
{
public:
    // The box fitted into plot: flat without 3D; with 3D either the oblique orthogonal view (depth at 45°)
    // or turned about the vertical axis by the view's rotation and seen from slightly above.
    static ChartProjection Fit(const QRectF &plot, const ChartView &view);

    QPointF map(double x, double y, double z) const { return m_matrix.map(QVector3D(x, y, z)).toPointF(); }
    double width() const { return m_width; }
    double height() const { return m_height; }
    double depth() const { return m_depth; }
    // Page pixels per world pixel (below 1 when a rotated box is shrunk to fit).
    double scale() const { return m_scale; }

    static constexpr double Elevation = 12; // degrees, for the rotated view

private:
    QMatrix4x4 m_matrix;
    double m_width = 0;
    double m_height = 0;
    double m_depth = 0;
    double m_scale = 1;
};
