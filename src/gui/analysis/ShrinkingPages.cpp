/*
 * Lets each tab page shrink below its content by moving all but the last item of its box layout
 * into a scrolling body. The last item, the page's navigation, stays fixed at the bottom. Each
 * scroll area is named by page index so PageScrollArea can find it later. A page without a box
 * layout, or with fewer than two items, is left as it is.
 */
#include "gui/analysis/ShrinkingPages.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QTabWidget>

namespace {

QString ScrollName(int index)
{
    return QStringLiteral("PageScroll%1").arg(index);
}

} // namespace

void LetPagesShrink(QTabWidget &pages)
{
    for (int i = 0; i < pages.count(); ++i) {
        QWidget *page = pages.widget(i);
        auto *layout = qobject_cast<QBoxLayout *>(page->layout());
        if (!layout || layout->count() < 2)
            continue;
        auto *body = new QWidget;
        body->setObjectName(QStringLiteral("PageBody%1").arg(i));
        auto *bodyLayout = new QVBoxLayout(body);
        bodyLayout->setContentsMargins(0, 0, 0, 0);
        bodyLayout->setSpacing(layout->spacing());
        // Everything but the last row, the page's navigation, in its order and with its stretch.
        while (layout->count() > 1) {
            // The stretch is read before takeAt(0) removes the item, and taking from the front
            // each time keeps the original order.
            const int stretch = layout->stretch(0);
            QLayoutItem *item = layout->takeAt(0);
            if (QWidget *w = item->widget()) {
                bodyLayout->addWidget(w, stretch, item->alignment());
                // addWidget makes its own item for the widget, so the old wrapper item is deleted.
                // A nested layout is its own item, so it is reparented instead.
                delete item;
            } else if (QLayout *l = item->layout()) {
                l->setParent(nullptr);
                bodyLayout->addLayout(l, stretch);
            } else {
                // Spacers move over as they are, and their stretch is set once they are in the new
                // layout.
                bodyLayout->addItem(item);
                bodyLayout->setStretch(bodyLayout->count() - 1, stretch);
            }
        }
        auto *scroll = new QScrollArea(page);
        scroll->setObjectName(ScrollName(i));
        scroll->setFrameShape(QFrame::NoFrame);
        // The resizable body fills the viewport's width, and with the horizontal bar off only
        // vertical scrolling remains.
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The page's own colour shows through.
        scroll->viewport()->setAutoFillBackground(false);
        body->setAutoFillBackground(false);
        scroll->setWidget(body);
        // The scroll area goes in at index 0 with stretch 1, above the navigation item still left
        // in the layout.
        layout->insertWidget(0, scroll, 1);
    }
}

QScrollArea *PageScrollArea(const QTabWidget &pages, int index)
{
    // Returns null for a page that LetPagesShrink skipped.
    return pages.findChild<QScrollArea *>(ScrollName(index));
}
