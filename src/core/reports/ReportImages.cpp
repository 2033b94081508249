/*
 * Renders report pages into white pictures the size of the chosen paper, and encodes pictures as
 * BMP, JPEG or GIF. Each page goes through PaintSheet, which places the Letter sheet on the paper
 * with PlaceReportSheet and hands the printable area to PaintReportPage, so the pictures match the
 * PDF's layout. The resolution is stamped into each picture so that the painter and any viewer
 * read the same dpi. GIF is built with giflib: the colours are first reduced to a palette of at
 * most 256, and each palette entry is then recomputed from its pixels.
 */
#include "core/reports/ReportImages.h"

#include "core/reports/ReportPagePainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>
#include <array>
#include <cmath>
#include <gif_lib.h>
#include <vector>

namespace {

// Rounds millimetres to whole pixels: Letter's 215.9 mm at 300 dpi is 215.9 × 300 / 25.4 = 2550,
// and its 279.4 mm is 3300.
int Pixels(double mm, int dpi)
{
    return int(std::lround(mm * dpi / 25.4));
}

void SetDpi(QImage &image, int dpi)
{
    // Qt keeps resolution per metre: 300 dpi becomes 300 / 0.0254 ≈ 11811, which the painter reads
    // back as its logical dpi.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
}

void PaintSheet(QPainter &painter, const ReportDocument &report, int page, int dpi, int top, ReportPaper paper)
{
    const ReportSheetPlacement place = PlaceReportSheet(paper);
    const double pxPerMm = dpi / 25.4;
    painter.save();
    // First move to where the sheet sits on the paper, plus top for this page's band. Then shrink
    // by the placement's scale. Last, step in by the margin; coming after the scale, the margin
    // shrinks with the sheet, and the printable corner becomes the origin that PaintReportPage
    // expects.
    painter.translate(place.offsetMm.x() * pxPerMm, top + place.offsetMm.y() * pxPerMm);
    painter.scale(place.scale, place.scale);
    painter.translate(ReportMarginMm * pxPerMm, ReportMarginMm * pxPerMm);
    PaintReportPage(painter, report, page);
    painter.restore();
}

QByteArray Encoded(const QImage &image, const char *format, int quality, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A quality of -1, as BMP passes it, leaves the writer's default.
    writer.setQuality(quality);
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        return {};
    }
    return bytes;
}

int AppendToBytes(GifFileType *gif, const GifByteType *data, int length)
{
    // giflib's output callback: UserData is the QByteArray handed to EGifOpen, and returning
    // length reports every byte as written.
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

QString GifError(int code)
{
    const char *text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}

} // namespace

QImage ReportPageImage(const ReportDocument &report, int page, int dpi, ReportPaper paper)
{
    const QSizeF sheet = ReportPaperSizeMm(paper);
    QImage image(Pixels(sheet.width(), dpi), Pixels(sheet.height(), dpi), QImage::Format_RGB32);
    SetDpi(image, dpi);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSheet(painter, report, page, dpi, 0, paper);
    return image;
}

QImage ReportPagesImage(const ReportDocument &report, int dpi, const ReportPageDone &pageDone, ReportPaper paper)
{
    const QSizeF sheet = ReportPaperSizeMm(paper);
    const int pageHeight = Pixels(sheet.height(), dpi);
    const int pages = ReportPagesOf(report);
    QImage image(Pixels(sheet.width(), dpi), pageHeight * pages, QImage::Format_RGB32);
    // QImage comes out null when the memory for all pages cannot be had; such an image is returned
    // unpainted.
    if (image.isNull())
        return image; // too large to hold
    SetDpi(image, dpi);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int page = 1; page <= pages; ++page) {
        // Page p's band starts p − 1 page heights down: at 300 dpi on Letter, page 2 starts at row
        // 3300.
        PaintSheet(painter, report, page, dpi, (page - 1) * pageHeight, paper);
        if (pageDone)
            pageDone(page);
    }
    return image;
}

QByteArray BmpBytes(const QImage &image, QString *error)
{
    return Encoded(image, "bmp", -1, error);
}

QByteArray JpegBytes(const QImage &image, int quality, QString *error)
{
    return Encoded(image, "jpeg", quality, error);
}

QByteArray GifBytes(const QImage &image, QString *error)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    // GIF stores width and height in 16 bits, so 65535 is the largest side it can take.
    if (rgb.isNull() || width > 0xFFFF || height > 0xFFFF) {
        if (error)
            *error = QCoreApplication::translate("ReportExport", "The picture is too large for GIF.");
        return {};
    }
    const size_t count = size_t(width) * size_t(height);
    std::vector<GifByteType> red(count), green(count), blue(count), indices(count);
    for (int y = 0; y < height; ++y) {
        const uchar *line = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            red[i] = line[3 * x];
            green[i] = line[3 * x + 1];
            blue[i] = line[3 * x + 2];
        }
    }
    int colours = 256;
    GifColorType palette[256] = {};
    // Each pixel gets a palette index in indices, and colours comes back as the number of entries
    // used.
    if (GifQuantizeBuffer(unsigned(width), unsigned(height), &colours, red.data(), green.data(), blue.data(),
                          indices.data(), palette) == GIF_ERROR) {
        if (error)
            *error = QCoreApplication::translate("ReportExport", "The picture's colours could not be reduced for GIF.");
        return {};
    }

    // giflib's palette holds its colours at 5 bits a channel, so white paper would come out light grey: each entry
    // becomes the true mean of the pixels given to it.
    std::vector<std::array<quint64, 4>> sums(256, {0, 0, 0, 0});
    // For each palette entry, the sums of red, green and blue plus a pixel count; these are 64-bit
    // so that a large picture's totals cannot wrap.
    for (size_t i = 0; i < count; ++i) {
        std::array<quint64, 4> &sum = sums[indices[i]];
        sum[0] += red[i];
        sum[1] += green[i];
        sum[2] += blue[i];
        ++sum[3];
    }
    for (int c = 0; c < colours; ++c) {
        const std::array<quint64, 4> &sum = sums[size_t(c)];
        if (sum[3] == 0)
            continue;
        // Rounds the mean to the nearest value: two pixels of red 255 and 254 give (509 + 1) / 2 =
        // 255. An entry that no pixel uses keeps giflib's colour.
        palette[c].Red = GifByteType((sum[0] + sum[3] / 2) / sum[3]);
        palette[c].Green = GifByteType((sum[1] + sum[3] / 2) / sum[3]);
        palette[c].Blue = GifByteType((sum[2] + sum[3] / 2) / sum[3]);
    }

    QByteArray bytes;
    int code = 0;
    GifFileType *gif = EGifOpen(&bytes, AppendToBytes, &code);
    if (!gif) {
        if (error)
            *error = GifError(code);
        return {};
    }
    // The palette must have a power-of-two size; the unused entries stay black.
    ColorMapObject *map = GifMakeMapObject(256, palette);
    bool ok = map && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y)
        ok = EGifPutLine(gif, indices.data() + size_t(y) * size_t(width), width) == GIF_OK;
    // The error is read before EGifCloseFile, which frees gif. A failure on close replaces it only
    // when every earlier step succeeded, so the first failure's reason is the one reported.
    code = gif->Error;
    GifFreeMapObject(map);
    int closeCode = 0;
    if (EGifCloseFile(gif, &closeCode) == GIF_ERROR && ok) {
        ok = false;
        code = closeCode;
    }
    if (!ok) {
        if (error)
            *error = GifError(code);
        return {};
    }
    return bytes;
}
