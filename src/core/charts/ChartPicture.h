#pragma once

#include "core/charts/ChartPainter.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

// SvgOutlined: an SVG whose texts are outlines, for pictures the report draws again.
enum class PictureFormat { Svg, Png, Pdf, SvgOutlined };

// The format a file name asks for by its extension (.svg, .png, .pdf, any case); none for others.
std::optional<PictureFormat> PictureFormatOf(const QString &path);

// The chart, laid out at size, as the bytes of a picture file; empty when it cannot be drawn.
QByteArray ChartPictureBytes(PictureFormat format, const ChartModel &model, const ChartView &view, QSize size,
                             const QFont &font = ChartFont());

// Writes the chart, laid out at size, to path through the atomic file writer: a failure leaves no partial
// file and an older file whole. error receives the reason.
bool WriteChartPicture(const QString &path, PictureFormat format, const ChartModel &model, const ChartView &view,
                       QSize size, QString *error = nullptr, const QFont &font = ChartFont());
