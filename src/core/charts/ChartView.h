#pragma once

#include <QSize>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <optional>

// The six chart kinds. Their numbers are those of the command line's --graph-type and of the charts'
// names on the Energy Graphs page (Chart1 … Chart6).
enum class ChartKind { Area = 1, Line, HorizontalBar, Point, Bar, FastLine };
inline constexpr ChartKind ChartKinds[] = {ChartKind::Area,  ChartKind::Line, ChartKind::HorizontalBar,
                                           ChartKind::Point, ChartKind::Bar,  ChartKind::FastLine};

inline constexpr int ChartKindCode(ChartKind kind)
{
    return static_cast<int>(kind);
}

// The kind a number stands for; nothing outside 1 … 6.
inline std::optional<ChartKind> ChartKindFromCode(int code)
{
    if (code < ChartKindCode(ChartKind::Area) || code > ChartKindCode(ChartKind::FastLine))
        return std::nullopt;
    return static_cast<ChartKind>(code);
}

// Flow runs up the left axis and values along the bottom only in the horizontal bar chart.
inline bool FlowOnVerticalAxis(ChartKind kind)
{
    return kind == ChartKind::HorizontalBar;
}

// How a chart model is looked at: the page's 3D controls and pattern box.
struct ChartView
{
    ChartKind kind = ChartKind::Bar;
    bool view3D = true;
    int depthPercent = 15; // depth as a share of the plot width
    int rotation = 345;    // 270 … 360 degrees about the vertical axis, when not orthogonal
    bool orthogonal = true;
    bool pattern = false; // hatches instead of colour fills, for black-and-white printers

    // Only the bar and point kinds have fills that the pattern replaces.
    bool hatched() const
    {
        return pattern && (kind == ChartKind::Bar || kind == ChartKind::HorizontalBar || kind == ChartKind::Point);
    }
};

// The size of the Energy Graphs page's chart in a window of its designed size. The chart pictures, printouts
// and the command line lay a chart out at this size, whatever room the page gives the chart on screen.
inline constexpr QSize ChartScreenSize(960, 500);

// The depth is a share of the plot's width, set while looking at the chart at its screen size. A box wider for its
// height than that would take it deeper against the height, so the share follows the box's shape.
inline ChartView ScaledToBox(ChartView view, const QSizeF &box)
{
    const double screenShape = double(ChartScreenSize.height()) / ChartScreenSize.width();
    const double boxShape = box.height() / box.width();
    view.depthPercent = std::max(1, int(std::lround(view.depthPercent * std::min(1.0, boxShape / screenShape))));
    return view;
}
