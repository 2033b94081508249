#include "core/charts/ChartProjection.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

ChartProjection ChartProjection::Fit(const QRectF &plot, const ChartView &view)
{
    ChartProjection p;
    const double share = view.view3D ? std::clamp(view.depthPercent, 0, 100) / 100.0 : 0.0;
    // The front face keeps at least this share of the plot's height, however deep the box.
    constexpr double MinFrontShare = 0.45;

    if (share == 0 || view.orthogonal) {
        const double c = std::sqrt(0.5);
        double offset = share * c * plot.width() / (1 + share * c);
        offset = std::min(offset, (1 - MinFrontShare) * plot.height());
        p.m_width = plot.width() - offset;
        p.m_height = plot.height() - offset;
        p.m_depth = offset / c;
        // screen x = left + x + z·cos 45°, screen y = bottom − y − z·sin 45°
        p.m_matrix = QMatrix4x4(1, 0, c, plot.left(), 0, -1, -c, plot.bottom(), 0, 0, 1, 0, 0, 0, 0, 1);
        return p;
    }

    // However far the box is turned, its front face keeps a quarter of the width it takes on the page, so the
    // value axis and the flows stay readable: w·cos a ≥ (w·cos a + d·sin a) / 4, that is tan a ≤ 3·w / d.
    const double a =
        std::min(qDegreesToRadians(double(std::clamp(360 - view.rotation, 0, 90))), std::atan2(3.0, share));
    const double turn = qRadiansToDegrees(a);
    const double e = qDegreesToRadians(Elevation);
    // In units of the front width: the height that gives the turned box the plot's shape.
    const double w = 1;
    const double d = share;
    const double spanX = w * std::cos(a) + d * std::sin(a);
    const double rise = (w * std::sin(a) + d * std::cos(a)) * std::sin(e);
    const double aspect = plot.height() / plot.width();
    const double h = std::max((aspect * spanX - rise) / std::cos(e), MinFrontShare * aspect * spanX);
    const double spanY = h * std::cos(e) + rise;
    const double unitScale = std::min(plot.width() / spanX, plot.height() / spanY);

    // World pixels: the front face as wide as the plot; page pixels per world pixel follow.
    const double k = plot.width();
    p.m_width = w * k;
    p.m_height = h * k;
    p.m_depth = d * k;
    p.m_scale = unitScale / k;
    const double top = h * std::cos(e) + d * std::cos(a) * std::sin(e); // highest projected y, unit world
    const double left = plot.left() + (plot.width() - unitScale * spanX) / 2;
    const double upper = plot.top() + (plot.height() - unitScale * spanY) / 2;

    QMatrix4x4 turnAndTilt;
    turnAndTilt.rotate(static_cast<float>(-Elevation), 1, 0, 0);
    turnAndTilt.rotate(static_cast<float>(turn), 0, 1, 0);
    p.m_matrix.translate(static_cast<float>(left), static_cast<float>(upper + unitScale * top));
    p.m_matrix.scale(static_cast<float>(p.m_scale), static_cast<float>(-p.m_scale), 1);
    p.m_matrix *= turnAndTilt;
    return p;
}
