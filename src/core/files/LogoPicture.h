#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The company logo read from a file and fitted into frame, its proportions kept. PNG, GIF, JPEG, BMP and
// ICO come through Qt's image readers, SVG through Qt's SVG renderer; EMF and WMF have no reader here.
// A null image when the file cannot be read as a picture.
QImage ReadLogoPicture(const QString &path, const QSize &frame);
