/*
 * Writes a produced report as one self-contained HTML page. Each report page becomes a block the
 * size of the paper, holding one absolutely placed div, image or SVG line for each visible
 * element, positioned in millimetres from the paper's edge. Pictures and charts are rendered to
 * PNG at ChartDpi and embedded as base64 data URLs, so the file needs no companions. On paper
 * other than Letter, the elements sit inside a Letter-sized sheet that is offset and scaled by
 * PlaceReportSheet, so the layout keeps its proportions.
 */
#include "core/reports/ReportHtml.h"

#include "core/reports/ReportPlacement.h"
#include "core/text/ControlCharacters.h"

#include <QStringList>

namespace {

// Charts at twice the screen's resolution stay sharp on high-density screens and in print.
constexpr double ChartDpi = 192;

QString Mm(double mm)
{
    // Always two decimals: 86 becomes "86.00mm".
    return QString::number(mm, 'f', 2) + QLatin1String("mm");
}

// Position and size on the page, from the paper's edge.
QString Placement(const QRectF &box, bool withWidth = true, bool withHeight = true)
{
    // Element boxes are measured from the printable area, so the margin is added: a box at left 0
    // is written as "left:10.00mm".
    QString style = QLatin1String("left:") + Mm(box.left() + ReportMarginMm) + QLatin1String(";top:") +
                    Mm(box.top() + ReportMarginMm) + u';';
    if (withWidth)
        style += QLatin1String("width:") + Mm(box.width()) + u';';
    if (withHeight)
        style += QLatin1String("height:") + Mm(box.height()) + u';';
    return style;
}

QString Colour(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

QString TextBox(const ReportElement &e)
{
    // The non-centred cases keep the left and top of PlacedBox's box, and a centred text replaces
    // its horizontal extent.
    QRectF box = PlacedBox(e);
    QString style;
    if (e.centred) {
        // Centred on the printable width, however wide the browser finds the text.
        box.setLeft(0);
        box.setWidth(ReportPrintableWidthMm);
        style = Placement(box) + QLatin1String("text-align:center;white-space:pre;");
    } else if (e.grows) {
        // As wide as its text: no width, no wrapping.
        style = Placement(box, false) + QLatin1String("white-space:pre;");
    } else {
        style = Placement(box);
        if (e.align == ReportAlign::Right)
            style += QLatin1String("text-align:right;");
        else if (e.align == ReportAlign::Centre)
            style += QLatin1String("text-align:center;");
    }
    // The size stays in points, so browser text matches the element's printed size.
    style += QLatin1String("font-size:") + QString::number(e.fontPt) + QLatin1String("pt;");
    if (e.bold)
        style += QLatin1String("font-weight:bold;");
    if (e.underline)
        style += QLatin1String("text-decoration:underline;");
    // Black is left out because the .t class already sets #000.
    if (e.colour != Qt::black)
        style += QLatin1String("color:") + Colour(e.colour) + u';';
    // Lines are joined with LF, control characters are removed, and the text is escaped. The
    // pre-wrap of the .t class then turns each LF into a line break.
    return QLatin1String("<div class=\"t\" style=\"") + style + QLatin1String("\">") +
           WithoutControlCharacters(e.lines().join(u'\n')).toHtmlEscaped() + QLatin1String("</div>\n");
}

QString Picture(const ReportElement &e)
{
    const QImage image = PictureImage(e, ChartDpi);
    // An element whose picture gives no image adds nothing to the page.
    if (image.isNull())
        return {};
    return QLatin1String("<img alt=\"\" style=\"") + Placement(PlacedBox(e)) +
           QLatin1String("\" src=\"data:image/png;base64,") + QString::fromLatin1(PngBytes(image).toBase64()) +
           QLatin1String("\"/>\n");
}

QString Rectangle(const ReportElement &e)
{
    // The rectangle uses its own box, not PlacedBox, and its border is always one pixel wide.
    QString style = Placement(e.box) + QLatin1String("border:1px solid ") + Colour(e.colour) + u';';
    if (e.whiteFill)
        style += QLatin1String("background:#fff;");
    return QLatin1String("<div style=\"") + style + QLatin1String("\"></div>\n");
}

// A line from the box's top-left to its bottom-right corner. Level and upright lines are borders, which every
// browser draws; a browser draws no picture of zero height or width, so only a slanting line is one.
QString Line(const ReportElement &e)
{
    const QString stroke = QString::number(e.lineWidthPx) + QLatin1String("px solid ") + Colour(e.colour) + u';';
    if (e.box.height() == 0)
        return QLatin1String("<div style=\"") + Placement(e.box) + QLatin1String("border-top:") + stroke +
               QLatin1String("\"></div>\n");
    if (e.box.width() == 0)
        return QLatin1String("<div style=\"") + Placement(e.box) + QLatin1String("border-left:") + stroke +
               QLatin1String("\"></div>\n");
    // The SVG fills the box and runs its line from corner to corner. overflow:visible keeps the
    // half of the stroke that lies outside the box from being clipped.
    return QLatin1String("<svg style=\"") + Placement(e.box) +
           QLatin1String("overflow:visible\"><line x1=\"0\" y1=\"0\" x2=\"100%\" y2=\"100%\" stroke=\"") +
           Colour(e.colour) + QLatin1String("\" stroke-width=\"") + QString::number(e.lineWidthPx) +
           QLatin1String("px\"/></svg>\n");
}

} // namespace

QByteArray ReportHtmlBytes(const ReportDocument &report, const QString &title, ReportPaper paper)
{
    const QSizeF sheet = ReportPaperSizeMm(paper);
    const ReportSheetPlacement place = PlaceReportSheet(paper);
    // Letter is the layout's own size, so only other papers need the scaled sheet.
    const bool fitted = paper != ReportPaper::Letter;
    QString out = QLatin1String("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n<title>");
    out += WithoutControlCharacters(title, {}).toHtmlEscaped();
    const QString width = QString::number(sheet.width()) + QLatin1String("mm");
    const QString height = QString::number(sheet.height()) + QLatin1String("mm");
    // @page sets the printed paper size with no margin. Each page block is exactly one sheet and
    // breaks after itself, except the last one, which would otherwise add an empty printed page.
    out += QLatin1String("</title>\n<style>\n@page{size:") + width + u' ' + height +
           QLatin1String(";margin:0}\nbody{margin:0}\n.page{position:relative;width:") + width +
           QLatin1String(";height:") + height +
           QLatin1String(";overflow:hidden;break-after:page}\n"
                         ".page:last-child{break-after:auto}\n"
                         ".page>*,.sheet>*{position:absolute;margin:0;box-sizing:border-box}\n"
                         ".t{font-family:Arial,\"Liberation Sans\",Helvetica,sans-serif;line-height:1.15;color:#000;"
                         "white-space:pre-wrap;overflow-wrap:break-word}\n");
    if (fitted)
        out += QLatin1String(".sheet{left:") + Mm(place.offsetMm.x()) + QLatin1String(";top:") +
               Mm(place.offsetMm.y()) + QLatin1String(";width:215.9mm;height:279.4mm;transform:scale(") +
               QString::number(place.scale, 'f', 5) + QLatin1String(");transform-origin:0 0}\n");
    out += QLatin1String("</style>\n</head>\n<body>\n");
    // Every page scans the whole list. Elements come out in list order, so a later element is
    // painted over an earlier one at the same place.
    for (int page = 1; page <= ReportPagesOf(report); ++page) {
        out += QLatin1String("<div class=\"page\">\n");
        if (fitted)
            out += QLatin1String("<div class=\"sheet\">\n");
        for (const ReportElement &e : report) {
            if (e.page != page || !e.visible)
                continue;
            switch (e.kind) {
            case ReportKind::Text:
                // A text element with no text writes nothing at all.
                if (!e.text.isEmpty())
                    out += TextBox(e);
                break;
            case ReportKind::Picture:
                out += Picture(e);
                break;
            case ReportKind::Rectangle:
                out += Rectangle(e);
                break;
            case ReportKind::Line:
                out += Line(e);
                break;
            }
        }
        if (fitted)
            out += QLatin1String("</div>\n");
        out += QLatin1String("</div>\n");
    }
    out += QLatin1String("</body>\n</html>\n");
    // Encoded as UTF-8, to agree with the charset declared in the head.
    return out.toUtf8();
}
