/*
 * Checks each named, visible descendant of the window against the size hints of its kind, and
 * gathers labels, lists, buttons and entry fields as leaves. Every pair of leaves is then tested
 * for overlap in window coordinates. Group boxes get a width check only and never count as leaves,
 * since they hold other controls.
 */
#include "LayoutFaults.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

QStringList LayoutFaults(QWidget &window)
{
    QStringList faults;
    QList<QWidget *> leaves;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // Names starting with qt_ and empty names are skipped, so every reported fault can name
        // its control.
        if (!w->isVisibleTo(&window) || w->objectName().startsWith(QLatin1String("qt_")) || w->objectName().isEmpty())
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // A wrapping label fits when its height covers what it needs at its current width. A
            // single-line label must reach its size hint in both directions.
            const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                                : label->width() >= label->sizeHint().width() &&
                                                      label->height() >= label->sizeHint().height();
            if (!fits)
                faults << QStringLiteral("%1 cut off (%2 x %3 for %4 x %5)")
                              .arg(w->objectName())
                              .arg(w->width())
                              .arg(w->height())
                              .arg(w->sizeHint().width())
                              .arg(w->sizeHint().height());
            leaves << w;
        } else if (qobject_cast<QComboBox *>(w)) {
            // A list shows its longest entry at its size hint. Its minimum size hint is no measure: the
            // list keeps the one it worked out while it had no entries yet.
            if (w->width() < w->sizeHint().width() || w->height() < w->sizeHint().height())
                faults << QStringLiteral("%1 cut off").arg(w->objectName());
            leaves << w;
        } else if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                   qobject_cast<QPlainTextEdit *>(w)) {
            // Buttons must also be as wide as their size hint, so that the whole caption shows;
            // fields need only their minimum size hint.
            if (w->width() < w->minimumSizeHint().width() || w->height() < w->minimumSizeHint().height() ||
                (qobject_cast<QAbstractButton *>(w) && w->width() < w->sizeHint().width()))
                faults << QStringLiteral("%1 cut off").arg(w->objectName());
            leaves << w;
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            if (box->width() < box->minimumSizeHint().width())
                faults << QStringLiteral("%1 cut off").arg(w->objectName());
        }
    }
    // Each unordered pair is compared once, because j starts after i, so five leaves give ten
    // checks. mapTo puts both rectangles in the window's coordinates.
    for (int i = 0; i < leaves.size(); ++i) {
        const QRect a(leaves[i]->mapTo(&window, QPoint(0, 0)), leaves[i]->size());
        for (int j = i + 1; j < leaves.size(); ++j) {
            const QRect b(leaves[j]->mapTo(&window, QPoint(0, 0)), leaves[j]->size());
            if (a.intersects(b))
                faults << QStringLiteral("%1 overlaps %2").arg(leaves[i]->objectName(), leaves[j]->objectName());
        }
    }
    return faults;
}
