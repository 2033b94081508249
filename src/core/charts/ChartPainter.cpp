/*
 * Paints a ChartModel with a QPainter. PaintChart builds a short-lived ChartDrawing whose draw
 * runs layout first; layout fixes the flow range, value ticks, title, legend and plot rectangles
 * and the projection. It then paints back to front: background, walls, grid, series, flags, axes,
 * titles and legend. PaintChartScaled lays the chart out at a fixed layout size and scales it
 * evenly into a target. The drawing holds pointers into the model's series, so the model must
 * outlive it.
 */
#include "core/charts/ChartPainter.h"

#include "core/charts/ChartDrawing.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

const QColor TitleText(0x1E, 0x29, 0x38);
const QColor AxisText(0x3A, 0x46, 0x58);
const QColor LabelText(0x5A, 0x67, 0x7A);
const QColor AxisLine(0x9A, 0xA5, 0xB4);
const QColor GridLine(0xE1, 0xE6, 0xED);
const QColor FrameLine(0xD6, 0xDE, 0xE9);

// 1.6 mm at 96 layout pixels per inch gives 1.6 × 96 / 25.4 ≈ 6.05 px between hatch lines.
constexpr double HatchSpacingMm = 1.6;
constexpr double LayoutDpi = 96; // a layout pixel is a screen pixel at 96 dpi

// The middle of the pixel a hairline at v falls on, so axis-parallel lines stay sharp.
double Crisp(double v)
{
    // E.g. 10.2 and 10.9 both give 10.5, the centre of pixel 10, so a 1 px line there covers one
    // pixel instead of two half-lit ones.
    return std::floor(v) + 0.5;
}

QFont Sized(const QFont &base, int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont f = base;
    f.setPixelSize(pixels);
    f.setWeight(weight);
    return f;
}

// The swatch and the gaps around it in a legend row, and the row's height for one line.
constexpr double LegendTextInset = 12 + 16 + 8;
constexpr double LegendTextEnd = 10;
constexpr double LegendRowHeight = 26;

// A legend name in the width it has: whole, or in two lines when it is longer, broken before a bracket where
// one fits ("Outlet Damper Control" / "(break-even 0.2 years)"), else at the last space that fits; what still
// does not fit is elided.
QStringList LegendLines(const QString &name, const QFontMetricsF &fm, double width)
{
    if (fm.horizontalAdvance(name) <= width)
        return {name};
    qsizetype cut = -1;
    qsizetype bracket = -1;
    // Walks the spaces from left to right and stops at the first one whose prefix no longer fits.
    // cut is the last space that fits, and bracket is the last fitting space that is followed by
    // '('.
    for (qsizetype i = name.indexOf(u' '); i > 0; i = name.indexOf(u' ', i + 1)) {
        if (fm.horizontalAdvance(name.left(i)) > width)
            break;
        cut = i;
        if (name.mid(i + 1).startsWith(u'('))
            bracket = i;
    }
    if (bracket > 0)
        cut = bracket;
    // When no space fits, the name stays on one line and is elided.
    if (cut < 0)
        return {fm.elidedText(name, Qt::ElideRight, width)};
    // The second line gets the same width and is elided if it is still too long, so a name never
    // takes more than two lines.
    return {name.left(cut), fm.elidedText(name.mid(cut + 1), Qt::ElideRight, width)};
}

} // namespace

QColor Mix(const QColor &a, const QColor &b, double t)
{
    // Each channel, alpha included, moves linearly; mixing with white at t = 0.85 keeps 15 % of a.
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QFont ChartFont()
{
    return QGuiApplication::font();
}

void PaintChart(QPainter &painter, const QRectF &target, const ChartModel &model, const ChartView &view,
                const QFont &font, ChartText text)
{
    ChartDrawing(painter, target, model, view, font, text).draw();
}

void PaintChartScaled(QPainter &painter, const QRectF &target, const QSizeF &layoutSize, const ChartModel &model,
                      const ChartView &view, const QFont &font)
{
    // An empty layout or target draws nothing, which also keeps the scale below from dividing by
    // zero.
    if (layoutSize.isEmpty() || target.isEmpty())
        return;
    // The smaller ratio keeps the aspect: a layout of 800 × 500 drawn into 400 × 400 gives s =
    // 0.5, and the 400 × 250 chart is moved down 75 to sit centred.
    const double s = std::min(target.width() / layoutSize.width(), target.height() / layoutSize.height());
    painter.save();
    painter.translate(target.center().x() - s * layoutSize.width() / 2,
                      target.center().y() - s * layoutSize.height() / 2);
    painter.scale(s, s);
    // The chart is laid out at layoutSize inside the scaled space, so fonts, margins and hairlines
    // shrink and grow with it.
    PaintChart(painter, QRectF(QPointF(0, 0), layoutSize), model, view, font);
    painter.restore();
}

ChartDrawing::ChartDrawing(QPainter &painter, const QRectF &area, const ChartModel &model, const ChartView &view,
                           const QFont &font, ChartText text)
    : m_p(painter)
    , m_outlineText(text == ChartText::Outlines)
    , m_area(area)
    , m_model(model)
    , m_view(view)
    , m_titleFont(Sized(font, 15, QFont::DemiBold))
    , m_axisFont(Sized(font, 12, QFont::Medium))
    , m_labelFont(Sized(font, 11))
    , m_legendFont(Sized(font, 12))
{
    m_flowVertical = FlowOnVerticalAxis(view.kind);
    m_hatched = view.hatched();
    m_hatchSpacing = HatchSpacingMm * LayoutDpi / 25.4;
    // m_shown and m_legend point into model.series in the model's order; a hidden series is in
    // neither list.
    for (const ChartSeries &s : model.series) {
        if (!s.shown)
            continue;
        m_shown.append(&s);
        if (s.inLegend)
            m_legend.append(&s);
    }
}

void ChartDrawing::draw()
{
    // The save/restore pair keeps the hints, pens, brushes and fonts set below from leaking into
    // the caller's painter.
    m_p.save();
    m_p.setRenderHint(QPainter::Antialiasing);
    m_p.setRenderHint(QPainter::TextAntialiasing);
    // Every later step reads the plot, projection, flow range and ticks that layout sets, so
    // layout must come first.
    layout();
    drawBackground();
    drawWalls();
    drawGrid();
    drawSeries();
    drawFlags();
    drawAxes();
    drawTitles();
    drawLegend();
    m_p.restore();
}

void ChartDrawing::layout()
{
    // The flow axis: fixed by the model, or the data's flows with room for half a bar or a marker.
    double flowMax = 0;
    // The value extremes start at zero, so the value axis always includes 0, even when all values
    // are positive or all negative.
    double valueMin = 0;
    double valueMax = 0;
    for (const ChartSeries *s : m_shown) {
        for (const QPointF &pt : s->points) {
            flowMax = std::max(flowMax, pt.x());
            valueMin = std::min(valueMin, pt.y());
            valueMax = std::max(valueMax, pt.y());
        }
    }
    // When no shown point has a positive flow, the axis runs to 100.
    if (flowMax <= 0)
        flowMax = 100;
    // A bar's slot: the closest two flows of a series.
    m_category = 0;
    // E.g. flows 0, 10, …, 100 give m_category 10. Zero gaps from repeated flows are ignored, and
    // when no usable gap exists the category falls back to 10.
    for (const ChartSeries *s : m_shown) {
        for (qsizetype i = 1; i < s->points.size(); ++i) {
            const double gap = std::abs(s->points[i].x() - s->points[i - 1].x());
            if (gap > 0 && (m_category == 0 || gap < m_category))
                m_category = gap;
        }
    }
    if (m_category == 0)
        m_category = 10;
    // Headroom above the tallest value, so that a bar or a line at the top never touches the frame.
    constexpr double Headroom = 0.06;
    // E.g. values 0…1000 raise the top to 1060 before the ticks are chosen.
    valueMax += (valueMax - valueMin) * Headroom;
    if (m_model.flowRange) {
        m_flow = *m_model.flowRange;
    } else {
        // Bars get half a category of room at each end and points a quarter: bars with category 10
        // and flows up to 100 give −5…105.
        const double pad = m_view.kind == ChartKind::Bar || m_view.kind == ChartKind::HorizontalBar ? m_category / 2
                           : m_view.kind == ChartKind::Point                                        ? m_category / 4
                                                                                                    : 0;
        m_flow = AxisRange{-pad, flowMax + pad};
    }
    m_flowLabels.clear();
    // Plain flows are labelled from 0 every flowLabelStep, and categories from 10 every 10. The
    // 1e-9 keeps a label that lands on the range end after float sums.
    for (double f = m_model.categories.isEmpty() ? 0 : 10; f <= m_flow.max + 1e-9;
         f += m_model.categories.isEmpty() ? m_model.flowLabelStep : 10) {
        if (f >= m_flow.min - 1e-9)
            m_flowLabels.append(f);
    }

    QRectF rest = m_area.adjusted(14, 12, -14, -10);
    // Thumbnails use the area less a 6 px rim and a fixed 40 px tick spacing, and leave the title
    // and legend rectangles unset.
    if (!m_model.decorated) {
        m_plot = m_area.adjusted(6, 6, -6, -6);
        m_values = NiceTicks(valueMin, valueMax, m_plot.height(), 40);
        m_proj = ChartProjection::Fit(m_plot, m_view);
        return;
    }
    const QFontMetricsF title(m_titleFont), axis(m_axisFont), label(m_labelFont), legend(m_legendFont);
    if (!m_model.title.trimmed().isEmpty()) {
        m_titleRect = QRectF(rest.left(), rest.top(), rest.width(), title.height());
        rest.setTop(m_titleRect.bottom() + 12);
    }
    m_legendRect = QRectF();
    m_legendLines.clear();
    if (!m_legend.isEmpty()) {
        double textWidth = 0;
        for (const ChartSeries *s : m_legend)
            textWidth = std::max(textWidth, legend.horizontalAdvance(s->name));
        // The legend is as wide as its widest name plus the swatch inset and 12 px, but never
        // wider than 30 % of the area; longer names wrap via LegendLines.
        const double width = std::min(LegendTextInset + textWidth + 12, 0.3 * m_area.width());
        double height = 0;
        for (const ChartSeries *s : m_legend) {
            m_legendLines.append(LegendLines(s->name, legend, width - LegendTextInset - LegendTextEnd));
            // A two-line name adds one line spacing to its row.
            height += LegendRowHeight + (m_legendLines.last().size() - 1) * legend.lineSpacing();
        }
        // The legend is centred vertically beside the plot and lifted 20 px, but never above the
        // top of the remaining room.
        m_legendRect =
            QRectF(rest.right() - width, rest.top() + std::max(0.0, (rest.height() - height) / 2 - 20), width, height);
        rest.setRight(m_legendRect.left() - 18);
    }
    // Strips are kept for the rotated title on the left, and for the bottom title and tick labels
    // below.
    rest.setLeft(rest.left() + axis.height() + 8);
    rest.setBottom(rest.bottom() - axis.height() - 6);
    rest.setBottom(rest.bottom() - label.height() - 8);

    // Value ticks from the room the value axis will have; its labels' width then narrows the plot.
    const double frontShare = m_view.view3D ? 0.85 : 1.0;
    // Ticks are counted before the labels' width is taken off. In 3D only 85 % of the room counts,
    // and horizontal value labels sit 95 px apart where vertical ones sit 48 px apart.
    m_values = m_flowVertical ? NiceTicks(valueMin, valueMax, rest.width() * frontShare, 95)
                              : NiceTicks(valueMin, valueMax, rest.height() * frontShare, 48);
    double leftLabels = 0;
    // The left labels are flow labels when flow runs up the side and value labels otherwise; the
    // widest one fixes the plot's left edge.
    if (m_flowVertical) {
        for (double f : m_flowLabels)
            leftLabels = std::max(leftLabels, label.horizontalAdvance(flowLabelText(f)));
    } else {
        for (double v : m_values.values())
            leftLabels =
                std::max(leftLabels, label.horizontalAdvance(FormatGrouped(m_values.decimals, v, m_model.seps)));
    }
    rest.setLeft(rest.left() + leftLabels + 10);
    // Room for the last bottom label to stand centred on the axis end.
    rest.setRight(rest.right() - 8);
    m_plot = rest;
    m_proj = ChartProjection::Fit(m_plot, m_view);
}

void ChartDrawing::drawBackground()
{
    if (m_model.decorated)
        card(m_area, m_model.background);
    else
        m_p.fillRect(m_area, m_model.background);
}

void ChartDrawing::card(const QRectF &r, const QColor &fill)
{
    // The border as a filled ring: stroking a long outline costs many times more on raster devices.
    constexpr double Radius = 6;
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(fill);
    m_p.drawRoundedRect(r, Radius, Radius);
    // QPainterPath fills odd-even by default, so the two nested rounded rectangles leave a 1 px
    // ring.
    QPainterPath ring;
    ring.addRoundedRect(r, Radius, Radius);
    ring.addRoundedRect(r.adjusted(1, 1, -1, -1), Radius - 1, Radius - 1);
    m_p.fillPath(ring, FrameLine);
}

void ChartDrawing::hairline(QPointF a, QPointF b, const QColor &colour)
{
    // Level and upright lines on whole pixels are filled rectangles: sharp, and cheap to draw.
    if (a.y() == b.y() && a.y() - std::floor(a.y()) == 0.5) {
        // Only ends already on a pixel centre, as Crisp gives them, take the rectangle path; a
        // rectangle 1 px tall from y − 0.5 covers that pixel row exactly. Any other line is
        // stroked with a 1 px pen.
        m_p.fillRect(QRectF(std::min(a.x(), b.x()), a.y() - 0.5, std::abs(b.x() - a.x()), 1), colour);
        return;
    }
    if (a.x() == b.x() && a.x() - std::floor(a.x()) == 0.5) {
        m_p.fillRect(QRectF(a.x() - 0.5, std::min(a.y(), b.y()), 1, std::abs(b.y() - a.y())), colour);
        return;
    }
    m_p.setPen(QPen(colour, 1));
    m_p.drawLine(a, b);
}

void ChartDrawing::drawWalls()
{
    const double w = m_proj.width(), h = m_proj.height(), d = m_proj.depth();
    // A white page gets a faintly tinted plot and any other page gets a white one.
    const QColor back = m_model.background == Qt::white ? QColor(0xFB, 0xFC, 0xFE) : QColor(Qt::white);
    // Zero depth is the flat chart, drawn as one rectangle between the projected top-left and
    // bottom-right corners.
    if (d <= 0) {
        // Flat: the plot area only.
        const QRectF plot(m_proj.map(0, h, 0), m_proj.map(w, 0, 0));
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(back);
        m_p.drawRect(plot);
        return;
    }
    // The back wall lies at full depth, the left wall at x = 0 and the floor at y = 0; the back
    // wall is painted first.
    const QPolygonF backWall =
        quad({0, 0, float(d)}, {float(w), 0, float(d)}, {float(w), float(h), float(d)}, {0, float(h), float(d)});
    const QPolygonF leftWall = quad({0, 0, 0}, {0, float(h), 0}, {0, float(h), float(d)}, {0, 0, float(d)});
    const QPolygonF floor = quad({0, 0, 0}, {float(w), 0, 0}, {float(w), 0, float(d)}, {0, 0, float(d)});

    QLinearGradient backFill(QPointF(0, m_proj.map(0, h, d).y()), QPointF(0, m_proj.map(0, 0, d).y()));
    // A shade darker than the page, so the wall shows without an outline.
    backFill.setColorAt(0, QColor(0xF6, 0xF8, 0xFB));
    backFill.setColorAt(1, QColor(0xEC, 0xF0, 0xF5));
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(backFill);
    m_p.drawPolygon(backWall);

    // The silver left wall, lit from the front. Gradients run level or upright: those are filled fastest.
    QLinearGradient silver(QPointF(m_proj.map(0, 0, 0).x(), 0), QPointF(m_proj.map(0, 0, d).x(), 0));
    silver.setColorAt(0, QColor(0xDD, 0xE2, 0xE9));
    silver.setColorAt(1, QColor(0xC8, 0xCF, 0xD9));
    m_p.setBrush(silver);
    m_p.drawPolygon(leftWall);

    QLinearGradient floorFill(QPointF(0, m_proj.map(0, 0, 0).y()), QPointF(0, m_proj.map(0, 0, d).y()));
    floorFill.setColorAt(0, QColor(0xE6, 0xEA, 0xF0));
    floorFill.setColorAt(1, QColor(0xD6, 0xDC, 0xE4));
    m_p.setBrush(floorFill);
    m_p.drawPolygon(floor);
}

QPointF ChartDrawing::upright(QPointF p) const
{
    // In the orthogonal and flat views, level and upright lines fall on pixel centres.
    if (m_view.view3D && !m_view.orthogonal)
        return p;
    return QPointF(Crisp(p.x()), Crisp(p.y()));
}

void ChartDrawing::drawGrid()
{
    const double d = m_proj.depth();
    const double valueEnd = valueLength();
    const QColor colour = d > 0 ? QColor(0xCF, 0xD6, 0xDF) : GridLine;
    for (double v : m_values.values()) {
        // The lowest tick lies on the axis that drawAxes draws, so it gets no grid line; ticks
        // past the plotted length are skipped as well.
        if (v == m_values.min)
            continue; // the axis itself
        const double c = valueCoord(v);
        if (c < 0 || c > valueEnd + 1e-6)
            continue;
        if (m_flowVertical) {
            // Values along the bottom: lines up the back wall and across the floor.
            const QPointF base = upright(m_proj.map(c, 0, d));
            hairline(base, QPointF(base.x(), upright(m_proj.map(c, m_proj.height(), d)).y()), colour);
            if (d > 0)
                hairline(m_proj.map(c, 0, 0), base, colour);
        } else {
            // Level lines run across the back wall. In flat and orthogonal views the right end
            // takes the left end's y, so hairline can fill the line as a rectangle; in 3D a second
            // line joins it from the front edge.
            const QPointF left = upright(m_proj.map(0, c, d));
            const QPointF right = upright(m_proj.map(m_proj.width(), c, d));
            hairline(left, m_view.view3D && !m_view.orthogonal ? right : QPointF(right.x(), left.y()), colour);
            if (d > 0)
                hairline(m_proj.map(0, c, 0), left, colour);
        }
    }
}

void ChartDrawing::drawAxes()
{
    const double w = m_proj.width(), h = m_proj.height();
    // In flat and orthogonal views both axes are forced exactly upright and level from the snapped
    // origin, so hairline fills them as rectangles.
    const bool level = !m_view.view3D || m_view.orthogonal;
    const QPointF origin = upright(m_proj.map(0, 0, 0));
    const QPointF top = upright(m_proj.map(0, h, 0)), end = upright(m_proj.map(w, 0, 0));
    hairline(origin, level ? QPointF(origin.x(), top.y()) : top, AxisLine);
    hairline(origin, level ? QPointF(end.x(), origin.y()) : end, AxisLine);
    if (!m_model.decorated)
        return;

    m_p.setFont(m_labelFont);
    const QFontMetricsF fm(m_labelFont);
    // Draws a 4 px tick left of the axis and the text right-aligned 8 px from it, with the
    // baseline lowered by half the ascent so the text centres on the tick.
    auto leftLabel = [&](double worldY, const QString &text) {
        const QPointF at = upright(m_proj.map(0, worldY, 0));
        hairline(QPointF(at.x() - 4, at.y()), at, AxisLine);
        m_p.setPen(LabelText);
        const double tw = fm.horizontalAdvance(text);
        drawLabel(QPointF(at.x() - 8 - tw, at.y() + fm.ascent() / 2 - 1), text);
    };
    // Draws a 4 px tick below the axis and the text centred under it, 6 px down.
    auto bottomLabel = [&](double worldX, const QString &text) {
        const QPointF at = upright(m_proj.map(worldX, 0, 0));
        hairline(at, QPointF(at.x(), at.y() + 4), AxisLine);
        m_p.setPen(LabelText);
        const double tw = fm.horizontalAdvance(text);
        drawLabel(QPointF(at.x() - tw / 2, at.y() + 6 + fm.ascent()), text);
    };
    for (double v : m_values.values()) {
        const QString text = FormatGrouped(m_values.decimals, v, m_model.seps);
        if (m_flowVertical)
            bottomLabel(valueCoord(v), text);
        else
            leftLabel(valueCoord(v), text);
    }
    // Flow labels every step (10 %), or every second, fifth or tenth where they would run into each other.
    double room = fm.height() + 2;
    // Labels side by side need their own width plus 8 px; labels stacked up the side need only a
    // line height plus 2.
    if (!m_flowVertical) {
        for (double f : m_flowLabels)
            room = std::max(room, fm.horizontalAdvance(flowLabelText(f)) + 8);
    }
    const double step = m_model.flowLabelStep;
    // The screen distance between labels one step apart, measured along the projected flow axis,
    // so it also holds in 3D.
    const QPointF tenth = m_flowVertical ? m_proj.map(0, flowCoord(step), 0) - m_proj.map(0, flowCoord(0), 0)
                                         : m_proj.map(flowCoord(step), 0, 0) - m_proj.map(flowCoord(0), 0, 0);
    const double apart = std::hypot(tenth.x(), tenth.y());
    // E.g. labels 18 px apart that need 30: stride 1 is short, and 2 gives 36 and stops. The loop
    // ends at 10 even if 10 is still short.
    int stride = 1;
    for (int s : {2, 5, 10}) {
        if (stride * apart >= room)
            break;
        stride = s;
    }
    // Hundreds of categories thin out further, by the same steps.
    while (!m_model.categories.isEmpty() && stride * apart < room && stride < 1000000) {
        // decade is the power of ten in stride, so 10 goes to 20, 20 to 50 and 50 to 100, up to a
        // cap of a million.
        int decade = 1;
        while (stride / decade >= 10)
            decade *= 10;
        stride = (stride / decade == 1 ? 2 : stride / decade == 2 ? 5 : 10) * decade;
    }
    for (double f : m_flowLabels) {
        // A label shows only where its index f / step is a multiple of stride.
        if (std::lround(f / step) % stride != 0)
            continue;
        const QString text = flowLabelText(f);
        if (m_flowVertical)
            leftLabel(flowCoord(f), text);
        else
            bottomLabel(flowCoord(f), text);
    }
}

QString ChartDrawing::flowLabelText(double f) const
{
    if (m_model.categories.isEmpty())
        return FormatGrouped(0, f, m_model.seps);
    // Flow 30 reads index 2, and an index outside the list gives an empty text.
    return m_model.categories.value(std::lround(f / 10) - 1);
}

void ChartDrawing::drawLabel(const QPointF &baseline, const QString &text)
{
    if (!m_outlineText) {
        m_p.drawText(baseline, text);
        return;
    }
    // Outlining a text asks the font for every glyph again; the same labels come back in every chart of a
    // run (axis titles, ticks, legends), so each outline is made once per thread and moved into place.
    thread_local QHash<QString, QPainterPath> outlines;
    // The key joins the font's key and the text, so the same text in two fonts is cached twice.
    // Past 4096 entries the whole cache is dropped.
    const QString key = m_p.font().key() + u'\x1f' + text;
    auto found = outlines.constFind(key);
    if (found == outlines.cend()) {
        if (outlines.size() > 4096)
            outlines.clear();
        QPainterPath outline;
        outline.addText(QPointF(0, 0), m_p.font(), text);
        found = outlines.insert(key, outline);
    }
    m_p.fillPath(found->translated(baseline), m_p.pen().color());
}

void ChartDrawing::drawTitles()
{
    if (!m_model.decorated)
        return;
    if (!m_titleRect.isNull()) {
        m_p.setFont(m_titleFont);
        m_p.setPen(TitleText);
        const QFontMetricsF fm(m_titleFont);
        // The title is elided to its row and centred there; (ascent − descent) / 2 puts the middle
        // of the glyphs on the middle of the row.
        const QString title = fm.elidedText(m_model.title, Qt::ElideRight, m_titleRect.width());
        drawLabel(QPointF(m_titleRect.center().x() - fm.horizontalAdvance(title) / 2,
                          m_titleRect.center().y() + (fm.ascent() - fm.descent()) / 2),
                  title);
    }
    // The orientation decides which title goes on the left: with flow running up the side, the
    // flow title is on the left.
    const QString leftTitle = m_flowVertical ? m_model.flowAxisTitle : m_model.valueAxisTitleOf(m_view.kind);
    const QString bottomTitle = m_flowVertical ? m_model.valueAxisTitleOf(m_view.kind) : m_model.flowAxisTitle;
    m_p.setFont(m_axisFont);
    m_p.setPen(AxisText);
    const QFontMetricsF fm(m_axisFont);
    // Centred on the front face of the plot.
    const QPointF frontTop = m_proj.map(0, m_proj.height(), 0), frontBottom = m_proj.map(0, 0, 0);
    const QPointF frontRight = m_proj.map(m_proj.width(), 0, 0);
    const double midY = (frontTop.y() + frontBottom.y()) / 2;
    const double midX = (frontBottom.x() + frontRight.x()) / 2;
    // The left title is rotated a quarter turn anticlockwise about a point at the plot's
    // mid-height, so −width / 2 centres it there.
    m_p.save();
    m_p.translate(m_area.left() + 14 + fm.ascent(), midY);
    m_p.rotate(-90);
    const QString left = fm.elidedText(leftTitle, Qt::ElideRight, m_plot.height() + 40);
    drawLabel(QPointF(-fm.horizontalAdvance(left) / 2, 0), left);
    m_p.restore();
    const QString bottom = fm.elidedText(bottomTitle, Qt::ElideRight, m_plot.width());
    drawLabel(QPointF(midX - fm.horizontalAdvance(bottom) / 2, m_area.bottom() - 10 - fm.descent()), bottom);
}

void ChartDrawing::drawLegend()
{
    if (!m_model.decorated || m_legendRect.isNull())
        return;
    // Each row's height uses the same formula as layout, so the rows fill exactly the rectangle
    // sized there.
    card(m_legendRect, Qt::white);
    const QFontMetricsF fm(m_legendFont);
    m_p.setFont(m_legendFont);
    double top = m_legendRect.top();
    for (int i = 0; i < m_legend.size(); ++i) {
        const QStringList &lines = m_legendLines[i];
        const double rowHeight = LegendRowHeight + (lines.size() - 1) * fm.lineSpacing();
        if (i > 0) {
            const double y = Crisp(top);
            hairline(QPointF(Crisp(m_legendRect.left() + 8), y), QPointF(Crisp(m_legendRect.right() - 8), y), GridLine);
        }
        // The 16 × 14 swatch is centred in its row. The first text line is centred on a one-line
        // row, and any further lines follow below it.
        const QRectF swatch(m_legendRect.left() + 12, top + (rowHeight - 14) / 2, 16, 14);
        drawSwatch(swatch, *m_legend[i]);
        m_p.setPen(TitleText);
        // LegendTextInset is the 12 px margin, the 16 px swatch and the 8 px gap, matching the
        // swatch placed above.
        const double textLeft = m_legendRect.left() + LegendTextInset;
        double baseline = top + (LegendRowHeight + fm.ascent() - fm.descent()) / 2;
        for (const QString &line : lines) {
            drawLabel(QPointF(textLeft, baseline), line);
            baseline += fm.lineSpacing();
        }
        top += rowHeight;
    }
    drawNote();
}

void ChartDrawing::drawNote()
{
    if (m_model.note.isEmpty())
        return;
    // Word by word into lines as wide as the legend, down to the foot of the plot.
    const QFontMetricsF fm(m_labelFont);
    const double width = m_legendRect.width();
    QStringList lines;
    QString line;
    // Fills lines greedily: a word goes on the current line while it fits, and a single word wider
    // than the legend keeps a line to itself and is elided when drawn.
    for (const QString &word : m_model.note.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    m_p.setFont(m_labelFont);
    m_p.setPen(QColor(Qt::red));
    double baseline = m_legendRect.bottom() + 14 + fm.ascent();
    for (const QString &l : std::as_const(lines)) {
        // Lines stop once a baseline passes the foot of the plot.
        if (baseline > m_plot.bottom())
            break;
        drawLabel(QPointF(m_legendRect.left(), baseline), fm.elidedText(l, Qt::ElideRight, width));
        baseline += fm.lineSpacing();
    }
}

void ChartDrawing::drawSwatch(const QRectF &box, const ChartSeries &s)
{
    // The swatch follows the chart kind: a 3 px or 2 px line for line charts, a 9 px square for
    // points, and a rounded box for every other kind.
    const QColor edge = s.colour.darker(140);
    switch (m_view.kind) {
    case ChartKind::Line:
    case ChartKind::FastLine:
        m_p.setPen(QPen(s.colour, m_view.kind == ChartKind::Line ? 3 : 2, Qt::SolidLine, Qt::RoundCap));
        m_p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        return;
    case ChartKind::Point: {
        const QRectF dot(box.center() - QPointF(4.5, 4.5), QSizeF(9, 9));
        fillFace(QPolygonF(dot), m_hatched ? QBrush(Mix(s.colour, Qt::white, 0.85)) : QBrush(s.colour), edge,
                 m_hatched ? &s : nullptr);
        return;
    }
    default:
        break;
    }
    QPainterPath rounded;
    rounded.addRoundedRect(box, 3, 3);
    if (m_hatched) {
        // Hatched views fill the box 85 % toward white and pass the series to fillFace as the one
        // to hatch.
        fillFace(QPolygonF(box), QBrush(Mix(s.colour, Qt::white, 0.85)), edge, &s);
        return;
    }
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, s.colour.lighter(118));
    fill.setColorAt(1, s.colour);
    m_p.setPen(QPen(edge, 1));
    m_p.setBrush(fill);
    m_p.drawPath(rounded);
}

double ChartDrawing::flowLength() const
{
    return m_flowVertical ? m_proj.height() : m_proj.width();
}

double ChartDrawing::valueLength() const
{
    return m_flowVertical ? m_proj.width() : m_proj.height();
}

double ChartDrawing::flowCoord(double flow) const
{
    // Maps linearly over m_flow: with −5…105 over 550 px, flow 10 lands at 15 / 110 × 550 = 75.
    return (flow - m_flow.min) / (m_flow.max - m_flow.min) * flowLength();
}

double ChartDrawing::valueCoord(double value) const
{
    // Values map over the tick range in the same way, so the lowest tick sits at 0 and the highest
    // at the full length.
    return (value - m_values.min) / (m_values.max - m_values.min) * valueLength();
}

QPointF ChartDrawing::at(double flow, double value, double z) const
{
    // World x and y swap with the orientation: when flow runs up the side, the value becomes x.
    return m_flowVertical ? m_proj.map(valueCoord(value), flowCoord(flow), z)
                          : m_proj.map(flowCoord(flow), valueCoord(value), z);
}

QPolygonF ChartDrawing::quad(const QVector3D &a, const QVector3D &b, const QVector3D &c, const QVector3D &d) const
{
    return QPolygonF({m_proj.map(a.x(), a.y(), a.z()), m_proj.map(b.x(), b.y(), b.z()), m_proj.map(c.x(), c.y(), c.z()),
                      m_proj.map(d.x(), d.y(), d.z())});
}
