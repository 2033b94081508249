#pragma once

#include "core/reports/ReportChart.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

enum class ReportKind { Text, Rectangle, Line, Picture };
enum class ReportAlign { Left, Right, Centre };

// A picture element's content: a raster picture (the logo), an SVG document (the title picture) or a chart,
// which is drawn to fill its box.
struct ReportPicture
{
    QImage raster;
    QByteArray svg;
    ReportChartPtr chart;
    bool isNull() const { return raster.isNull() && svg.isEmpty() && !chart; }
};

// One element of the report, as laid out and, once produced, as filled. Millimetres from the top-left
// corner of the printable area; a line runs from the box's top-left to its bottom-right corner.
struct ReportElement
{
    QString name;
    ReportKind kind = ReportKind::Text;
    int page = 1;
    QRectF box;
    double fontPt = 10;
    bool bold = false;
    bool underline = false;
    QColor colour = Qt::black; // text colour, or outline colour of rectangles and lines
    bool whiteFill = false;
    double lineWidthPx = 1; // at 96 px per inch
    ReportAlign align = ReportAlign::Left;
    bool grows = false;   // takes its text's width, keeping its left edge
    bool centred = false; // centred on the printable width after growing
    bool ownSize = false; // a picture drawn at its own size, not fitted
    double roomMm = 0;    // the widest a growing box may become before it meets its neighbour; 0: the page's width
    QString text;
    bool visible = true;
    ReportPicture picture;

    // The text as lines: CR LF, CR and LF all break; a final break adds no empty line.
    QStringList lines() const;
};

using ReportDocument = QList<ReportElement>;

inline constexpr double ReportPrintableWidthMm = 195.9;
inline constexpr double ReportPageWidthMm = 215.9;
inline constexpr double ReportPageHeightMm = 279.4;
inline constexpr double ReportMarginMm = 10;
// The pages of the classic report; an extension may add pages after them.
inline constexpr int ReportPageCount = 2;
// The pages a produced report has: the classic two, or more when an extension added a page.
int ReportPagesOf(const ReportDocument &doc);

// The element of that name, or null.
const ReportElement *FindElement(const ReportDocument &doc, const QString &name);
ReportElement *FindElement(ReportDocument &doc, const QString &name);
