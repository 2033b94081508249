#include "core/reports/ReportRtf.h"

#include "core/reports/ReportPlacement.h"
#include "core/text/ControlCharacters.h"

#include <QList>
#include <cmath>

namespace {

// Charts become PNG at twice the screen's resolution, sharp enough for print without bloating the file.
constexpr double ChartDpi = 192;
// One pixel of the report's lines at 96 per inch, in the EMU that drawing shapes measure in.
constexpr int EmuPerPixel = 9525;
// Word processors measure text a little differently; a growing box gets this much room to spare so that its
// one line never wraps.
constexpr double GrowSlackMm = 3;

int Twips(double mm)
{
    return int(std::lround(MmToTwips(mm)));
}

// Millimetres from the printable area to twips from the paper's edge.
int PageTwips(double mm)
{
    return Twips(mm + ReportMarginMm);
}

QByteArray Number(qint64 n)
{
    return QByteArray::number(n);
}

// Colours as RTF colour-table entries and as the BGR numbers of drawing shapes.
class ColourTable
{
public:
    int index(const QColor &colour)
    {
        const QRgb rgb = colour.rgb() & 0xFFFFFF;
        qsizetype i = m_colours.indexOf(rgb);
        if (i < 0) {
            m_colours.append(rgb);
            i = m_colours.size() - 1;
        }
        return int(i) + 1; // entry 0 is the automatic colour
    }
    QByteArray table() const
    {
        QByteArray out = "{\\colortbl;";
        for (QRgb rgb : m_colours)
            out += "\\red" + Number(qRed(rgb)) + "\\green" + Number(qGreen(rgb)) + "\\blue" + Number(qBlue(rgb)) + ';';
        return out + "}\n";
    }

private:
    QList<QRgb> m_colours;
};

int ShapeColour(const QColor &c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

QByteArray Property(const char *name, const QByteArray &value)
{
    return "{\\sp{\\sn " + QByteArray(name) + "}{\\sv " + value + "}}";
}

QByteArray Hex(const QByteArray &bytes)
{
    QByteArray hex = bytes.toHex();
    QByteArray out;
    out.reserve(hex.size() + hex.size() / 128 + 1);
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += hex.mid(i, 128) + '\n';
    return out;
}

// A drawing shape placed on the page, behind the text.
QByteArray Shape(const QRectF &mm, int id, const QByteArray &properties)
{
    return "{\\shp{\\*\\shpinst\\shpleft" + Number(PageTwips(mm.left())) + "\\shptop" + Number(PageTwips(mm.top())) +
           "\\shpright" + Number(PageTwips(mm.right())) + "\\shpbottom" + Number(PageTwips(mm.bottom())) +
           "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt1\\shpz" +
           Number(id) + "\\shplid" + Number(1025 + id) + Property("posrelh", "1") + Property("posrelv", "1") +
           properties + "}}\n";
}

QByteArray PictureShape(const ReportElement &e, int id)
{
    const QImage image = PictureImage(e, ChartDpi);
    if (image.isNull())
        return {};
    const QRectF box = PlacedBox(e);
    const QByteArray pict = "{\\pict\\pngblip\\picw" + Number(image.width()) + "\\pich" + Number(image.height()) +
                            "\\picwgoal" + Number(Twips(box.width())) + "\\pichgoal" + Number(Twips(box.height())) +
                            '\n' + Hex(PngBytes(image)) + '}';
    return Shape(box, id,
                 Property("shapeType", "75") + Property("wzName", e.name.toLatin1()) + Property("fLine", "0") +
                     Property("pib", pict));
}

QByteArray RectangleShape(const ReportElement &e, int id)
{
    QByteArray fill = Property("fFilled", e.whiteFill ? "1" : "0");
    if (e.whiteFill)
        fill += Property("fillColor", Number(0xFFFFFF));
    return Shape(e.box, id,
                 Property("shapeType", "1") + Property("wzName", e.name.toLatin1()) + fill +
                     Property("lineColor", Number(ShapeColour(e.colour))) + Property("lineWidth", Number(EmuPerPixel)));
}

QByteArray LineShape(const ReportElement &e, int id)
{
    return Shape(e.box, id,
                 Property("shapeType", "20") + Property("wzName", e.name.toLatin1()) +
                     Property("lineColor", Number(ShapeColour(e.colour))) +
                     Property("lineWidth", Number(std::lround(e.lineWidthPx * EmuPerPixel))));
}

// A text box as a paragraph in a frame positioned from the paper's edges.
QByteArray TextFrame(const ReportElement &e, ColourTable &colours)
{
    QRectF box = PlacedBox(e);
    QByteArray align = e.align == ReportAlign::Right ? "\\qr" : e.align == ReportAlign::Centre ? "\\qc" : "\\ql";
    if (e.centred) {
        // Centred on the printable width, however wide the word processor finds the text.
        box.setLeft(0);
        box.setWidth(ReportPrintableWidthMm);
        align = "\\qc";
    } else if (e.grows) {
        // A growing box is as wide as its text, so its alignment plays no part; the room to spare must not
        // move the text.
        box.setWidth(std::min(box.width() + GrowSlackMm, ReportPrintableWidthMm - box.left()));
        align = "\\ql";
    }
    QByteArray out = "\\pard\\plain\\pvpg\\phpg\\posx" + Number(PageTwips(box.left())) + "\\posy" +
                     Number(PageTwips(box.top())) + "\\absw" + Number(Twips(box.width())) + "\\absh-" +
                     Number(Twips(box.height())) + "\\wraparound\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0" + align +
                     "\\f0\\fs" + Number(std::lround(e.fontPt * 2));
    if (e.bold)
        out += "\\b";
    if (e.underline)
        out += "\\ul";
    out += "\\cf" + Number(colours.index(e.colour)) + ' ';
    const QStringList lines = e.lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "\\line ";
        out += RtfEscaped(lines[i]);
    }
    return out + "\\par\n";
}

} // namespace

QByteArray RtfEscaped(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    // DEL and the C1 codes too: no control character but the tab belongs in a line of text.
    for (const QChar c : WithoutControlCharacters(text, u"\t")) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u < 0x80) {
            out += char(u);
        } else {
            // Signed 16 bits, as RTF reads them; "?" stands in for readers without Unicode.
            out += "\\u" + Number(qint16(u)) + '?';
        }
    }
    return out;
}

QByteArray ReportRtfBytes(const ReportDocument &report, const QString &title, ReportPaper paper)
{
    const QSizeF sheet = ReportPaperSizeMm(paper);
    ColourTable colours;
    colours.index(Qt::black);
    QByteArray body;
    int shapeId = 0;
    const int pages = ReportPagesOf(report);
    for (int page = 1; page <= pages; ++page) {
        QByteArray shapes;
        for (const ReportElement &e : report) {
            if (e.page != page || !e.visible)
                continue;
            switch (e.kind) {
            case ReportKind::Text:
                if (!e.text.isEmpty())
                    body += TextFrame(e, colours);
                break;
            case ReportKind::Picture:
                shapes += PictureShape(e, ++shapeId);
                break;
            case ReportKind::Rectangle:
                shapes += RectangleShape(e, ++shapeId);
                break;
            case ReportKind::Line:
                shapes += LineShape(e, ++shapeId);
                break;
            }
        }
        // Frames and shapes take no room of their own: an ordinary paragraph holds the page and its shapes,
        // and ends it.
        body += "\\pard\\plain\\f0\\fs2 " + shapes;
        if (page < pages)
            body += "\\page";
        body += "\\par\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial{\\*\\falt Liberation Sans};}}\n";
    out += colours.table();
    // A blank author and operator: the customer sees them, and they are not ours to fill.
    out += "{\\info{\\title " + RtfEscaped(title) + "}{\\author  }{\\operator  }}\n";
    out += "\\paperw" + Number(Twips(sheet.width())) + "\\paperh" + Number(Twips(sheet.height())) + "\\margl" +
           Number(Twips(ReportMarginMm)) + "\\margr" + Number(Twips(ReportMarginMm)) + "\\margt" +
           Number(Twips(ReportMarginMm)) + "\\margb" + Number(Twips(ReportMarginMm)) + "\\viewkind1\n";
    out += body;
    out += "}\n";
    return out;
}
