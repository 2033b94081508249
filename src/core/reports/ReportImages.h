#pragma once

#include "core/reports/ReportElement.h"
#include "core/reports/ReportPaper.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

// Called after each page is drawn, with the number of pages done.
using ReportPageDone = std::function<void(int pagesDone)>;

// One page of the report as a picture of the whole sheet at dpi: white, margins included; on A4 the Letter
// sheet fitted and centred.
QImage ReportPageImage(const ReportDocument &report, int page, int dpi, ReportPaper paper = ReportPaper::Letter);

// Both pages one below the other in one picture at dpi.
QImage ReportPagesImage(const ReportDocument &report, int dpi, const ReportPageDone &pageDone = {},
                        ReportPaper paper = ReportPaper::Letter);

// The picture as BMP, or as JPEG at quality (1 … 100); empty with the reason in *error when it cannot be
// encoded.
QByteArray BmpBytes(const QImage &image, QString *error);
QByteArray JpegBytes(const QImage &image, int quality, QString *error);

// The picture as GIF, its colours reduced to a palette of 256; empty with the reason in *error.
QByteArray GifBytes(const QImage &image, QString *error);
