/*
 * Builds a read-only table cell for a figure: it can be enabled and selected but not edited, with
 * optional right alignment and red text.
 */
#include "gui/look/FigureCell.h"

#include "gui/look/ProgramLook.h"

#include <QTableWidgetItem>

QTableWidgetItem *FigureCell(const QString &text, bool red, bool right)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (red)
        item->setForeground(RedText());
    return item;
}
