#pragma once

// The chart painter's working state, shared by its frame and series parts; not for other callers.

#include "core/charts/ChartAxis.h"
#include "core/charts/ChartModel.h"
#include "core/charts/ChartPainter.h"
#include "core/charts/ChartProjection.h"
#include "core/charts/ChartView.h"
#include "core/charts/Hatch.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

class ChartDrawing
{
public:
    ChartDrawing(QPainter &painter, const QRectF &area, const ChartModel &model, const ChartView &view,
                 const QFont &font, ChartText text);
    void draw();

private:
    // Frame (ChartPainter.cpp).
    void layout();
    void drawBackground();
    void drawWalls();
    void drawGrid();
    void drawAxes();
    void drawTitles();
    void drawLegend();
    void drawNote();
    void drawSwatch(const QRectF &box, const ChartSeries &s);
    void card(const QRectF &r, const QColor &fill); // a rounded panel with a thin border
    void hairline(QPointF a, QPointF b, const QColor &colour);
    QPointF upright(QPointF p) const;

    // Series (ChartSeriesDrawing.cpp).
    void drawSeries();
    void drawBars(const ChartSeries &s, double z0, double z1, int sideIndex, int sideCount);
    void drawPoints(const ChartSeries &s, double z0, double z1);
    void drawArea(const ChartSeries &s, double z0, double z1);
    void drawLine(const ChartSeries &s, double z0, double z1);
    void drawFastLine(const ChartSeries &s, double z);
    void drawFlags();
    void drawBox(double x0, double x1, double y0, double y1, double z0, double z1, const ChartSeries &s, bool alongX);
    void fillFace(const QPolygonF &face, const QBrush &fill, const QColor &edge, const ChartSeries *hatchOf);

    // Data to world: flow and value along their axes, z into the page.
    double flowCoord(double flow) const;
    double valueCoord(double value) const;
    QPointF at(double flow, double value, double z) const;
    QPolygonF quad(const QVector3D &a, const QVector3D &b, const QVector3D &c, const QVector3D &d) const;
    double flowLength() const; // world length of the flow axis
    double valueLength() const;

    // A text at its baseline, in the painter's font and pen colour, as text or as its outline.
    void drawLabel(const QPointF &baseline, const QString &text);

    QPainter &m_p;
    bool m_outlineText = false;
    QRectF m_area;
    const ChartModel &m_model;
    ChartView m_view;
    QFont m_titleFont, m_axisFont, m_labelFont, m_legendFont;
    bool m_flowVertical = false;
    bool m_hatched = false;
    QList<const ChartSeries *> m_shown;
    QList<const ChartSeries *> m_legend;
    QList<QStringList> m_legendLines; // each legend name as it fits: one line or two
    AxisRange m_flow;
    double m_category = 10; // flow between neighbouring points
    AxisTicks m_values;
    QList<double> m_flowLabels;
    // The text of the flow axis at f: the flow, or the category standing there.
    QString flowLabelText(double f) const;
    QRectF m_titleRect, m_legendRect, m_plot;
    ChartProjection m_proj;
    double m_hatchSpacing = 6;
};

// a mixed toward b: t = 0 gives a, 1 gives b.
QColor Mix(const QColor &a, const QColor &b, double t);
