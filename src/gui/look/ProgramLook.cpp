/*
 * Sets up the application's look and maps the named colours onto the program's palette.
 * ApplyProgramStyle installs ProgramStyle over Fusion, then sets the interface font and a palette
 * derived from two colours plus explicit overrides. ProgramStyle fixes button size, layout spacing
 * and margins, and the dialog buttons' icons. The colour helpers return ProgramColours values, and
 * PaintBand and SetTextColour write them into one widget's palette. WidthForTitle measures a title
 * with the application font, so its result depends on ApplyProgramStyle having run first.
 */
#include "gui/look/ProgramLook.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

namespace {

// Fusion with one button height, one spacing scale and dialog buttons without pictures.
class ProgramStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    // The size passed in is the caption's own size. With Spacing 8, a caption 100 px wide gives a
    // button at least 124 px wide and 28 px high, or whatever Fusion asks for if that is larger.
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_PushButton) {
            s.setHeight(std::max(s.height(), ProgramLook::ButtonHeight));
            // A long caption (German ones are) keeps some air at either end instead of touching the frame.
            s.setWidth(std::max(s.width(), size.width() + 3 * ProgramLook::Spacing));
        }
        return s;
    }

    // Layouts get 8 px between items and 12 px margins on every side, unless they set their own.
    // Every other metric is Fusion's.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing:
            return ProgramLook::Spacing;
        case PM_LayoutLeftMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutBottomMargin:
            return ProgramLook::WindowMargin;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    // Dialog button boxes show text only. Every other hint is answered by Fusion.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QFont ProgramLook::InterfaceFont()
{
    // setFamilies gives the order to try, Liberation Sans and then Arial. The SansSerif hint
    // decides only when neither font is installed.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(10);
    return font;
}

void ApplyProgramStyle(QApplication &app)
{
    app.setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    app.setFont(ProgramLook::InterfaceFont());

    using namespace ProgramColours;
    // This QPalette constructor derives the remaining roles, such as light, dark and shadow, from
    // the button and window colours. The lines below then override the text, base and highlight
    // roles.
    const QColor button(0xE9, 0xEF, 0xF8);
    QPalette p(button, paleBlue());
    p.setColor(QPalette::WindowText, text());
    p.setColor(QPalette::Text, text());
    p.setColor(QPalette::ButtonText, text());
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xEE, 0xF3, 0xFA));
    p.setColor(QPalette::Highlight, blue());
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, link());
    p.setColor(QPalette::LinkVisited, QColor(0x4A, 0x4F, 0xA8));
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFD, 0xEE));
    p.setColor(QPalette::ToolTipText, text());
    p.setColor(QPalette::PlaceholderText, mutedText());
    // Only the three text roles and Highlight get a disabled colour. Every other disabled role
    // keeps the value derived from the two constructor colours.
    const QColor disabled(0x8E, 0x99, 0xA8);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xA9, 0xB8, 0xCC));
    app.setPalette(p);
}

// The increase is added in points, not scaled: with the default 5, a 10-point label becomes
// 15-point bold deep blue.
void MakeHeading(QLabel &label, int pointSizeIncrease)
{
    QFont f = label.font();
    f.setPointSizeF(f.pointSizeF() + pointSizeIncrease);
    f.setBold(true);
    label.setFont(f);
    SetTextColour(label, ProgramColours::deepBlue());
}

QColor PageBackground()
{
    return ProgramColours::paleBlue();
}

QColor BadgeBackground()
{
    return ProgramColours::stepMarker();
}

QColor RedText()
{
    return ProgramColours::warning();
}

QColor BlackText()
{
    return ProgramColours::text();
}

QColor GreyText()
{
    return ProgramColours::mutedText();
}

QColor LinkText()
{
    return ProgramColours::link();
}

// Without autoFillBackground a child widget does not paint its Window colour, so the palette
// change alone would not show.
void PaintBand(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// setColor without a group sets WindowText for every group, so a disabled label keeps this colour
// as well.
void SetTextColour(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

QColor TextColour(const QWidget &widget)
{
    return widget.palette().color(QPalette::WindowText);
}

// The title is measured in a bold font at 1.1 times the application size, which is 11 points from
// the usual 10. A title 200.3 px wide gives ceil 201 plus 150, so 351.
int ProgramLook::WidthForTitle(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.1);
    // Icon, close button and the air around them on common desktops.
    constexpr int TitleBarChrome = 150;
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(title))) + TitleBarChrome;
}
