#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the analysis window, drawn from our own vector drawings.

// The tab picture of page 0 … 4.
QIcon PageIcon(int page);
// The customer card beside the customer fields.
QPixmap CustomerPicture(int side);
