#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A logo of a few hundred pixels is kilobytes; this leaves room for a photograph.
inline constexpr qint64 MaxLogoFileSize = 8 << 20;

// The company logo read from a file and fitted into frame, its proportions kept. PNG, GIF, JPEG, BMP and
// ICO come through Qt's image readers, SVG through Qt's SVG renderer; EMF and WMF have no reader here.
// A null image when the file cannot be read as a picture, or is no regular file of at most MaxLogoFileSize
// (a device or a FIFO named in the settings would never end).
QImage ReadLogoPicture(const QString &path, const QSize &frame);
