#pragma once

class QScrollArea;
class QTabWidget;

// Lets every page of a wizard shrink with its window: what lies above a page's last row (its navigation
// buttons) moves into a scroll area of its own that scrolls up and down only, so the buttons stay in sight
// however small the window, and a window large enough shows no scroll bar at all.
void LetPagesShrink(QTabWidget &pages);

// The scroll area of page index, made by LetPagesShrink; null before.
QScrollArea *PageScrollArea(const QTabWidget &pages, int index);
