/*
 * Turns the embedded SVG drawings into square pixmaps for the five page tabs and for the customer
 * card. render scales a drawing's viewBox onto a transparent pixmap of the requested side, so
 * every size is drawn fresh from the same vector source instead of being scaled from a bitmap.
 * PageIcon picks a drawing by page index and bundles two renderings into one QIcon;
 * CustomerPicture renders the card at whatever side the caller asks for.
 */
#include "gui/analysis/AnalysisPictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>

namespace {

// Customer, system data (a fan wheel), energy estimation (a bolt), graphs, report.
constexpr std::array<const char *, 5> PageDrawings = {
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<circle cx="12" cy="7.5" r="4.5" fill="#2f6db5"/>
<path d="M3 22c0-5 4-8.5 9-8.5s9 3.5 9 8.5z" fill="#2f6db5"/></svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<circle cx="12" cy="12" r="10.5" fill="none" stroke="#4a5a6a" stroke-width="1.6"/>
<g fill="#2f8f5b"><path d="M12 12C9 9 9 4.5 12 3.2c2.2 1.4 2.2 5.6 0 8.8z"/>
<path d="M12 12C9 9 9 4.5 12 3.2c2.2 1.4 2.2 5.6 0 8.8z" transform="rotate(120 12 12)"/>
<path d="M12 12C9 9 9 4.5 12 3.2c2.2 1.4 2.2 5.6 0 8.8z" transform="rotate(240 12 12)"/></g>
<circle cx="12" cy="12" r="2" fill="#4a5a6a"/></svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path d="M14 1.5 4.5 13.5h6l-2 9 10-12.5h-6.2z" fill="#f2b01e" stroke="#a86f00" stroke-width="1" stroke-linejoin="round"/></svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path d="M2.5 2v19.5H22" fill="none" stroke="#4a5a6a" stroke-width="1.6"/>
<rect x="5" y="12" width="4" height="8" fill="#3aa23a"/><rect x="10.5" y="7" width="4" height="13" fill="#d93a2b"/>
<rect x="16" y="3.5" width="4" height="16.5" fill="#2f6db5"/></svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path d="M4.5 1.5h10l5 5v16h-15z" fill="#ffffff" stroke="#4a5a6a" stroke-width="1.4" stroke-linejoin="round"/>
<path d="M14.5 1.5v5h5" fill="none" stroke="#4a5a6a" stroke-width="1.4" stroke-linejoin="round"/>
<path d="M7.5 10.5h9M7.5 13.5h9M7.5 16.5h6" stroke="#2f6db5" stroke-width="1.4"/></svg>)svg",
};

// Its viewBox is 72 units wide, so the window's call with side 72 draws one unit per pixel.
constexpr const char *CustomerCard = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 72 72">
<rect x="3" y="12" width="66" height="48" rx="5" fill="#ffffff" stroke="#2f6db5" stroke-width="2.5"/>
<circle cx="22" cy="30" r="7" fill="#2f6db5"/>
<path d="M10 51c0-7 5.5-11 12-11s12 4 12 11z" fill="#2f6db5"/>
<path d="M40 27h21M40 35h21M40 43h14" stroke="#8aa4c2" stroke-width="3" stroke-linecap="round"/></svg>)svg";

// The drawing is stretched to side by side pixels; all drawings here have square viewBoxes, so
// nothing is distorted.
QPixmap render(const char *svg, int side)
{
    QPixmap pixmap(side, side);
    // A new QPixmap holds undefined pixels; clearing it keeps the area around the shapes
    // see-through on the tab and page colours.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer{QByteArray(svg)};
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

QIcon PageIcon(int page)
{
    // Any index outside 0 to 4, for example -1 or 5, gives a null icon, so the tab shows no
    // picture.
    if (page < 0 || page >= static_cast<int>(PageDrawings.size()))
        return {};
    // QIcon chooses the pixmap closest to the size it is drawn at: the 20 pixel one normally, the
    // 40 pixel one at a device pixel ratio of 2.
    QIcon icon;
    // Two sizes, so a scaled screen gets a sharp picture.
    for (int side : {20, 40})
        icon.addPixmap(render(PageDrawings[page], side));
    return icon;
}

QPixmap CustomerPicture(int side)
{
    return render(CustomerCard, side);
}
