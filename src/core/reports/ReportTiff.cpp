/*
 * Writes a report's pages as a multi-page TIFF held in memory, through libtiff's client I/O. The
 * MemoryFile callbacks let libtiff read, write and seek within a QByteArray, and KeepError stores
 * libtiff's latest error text in that same MemoryFile. ReportTiffBytes renders each page with
 * ReportPageImage and passes it to WritePage, which sets the tags, writes the scanlines and ends
 * the page's directory. Only after TIFFClose are the bytes returned; on failure it returns an
 * empty array and an error text.
 */
#include "core/reports/ReportTiff.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tiffio.h>

namespace {

// A TIFF file in memory, so that the finished file goes to disk in one piece.
struct MemoryFile
{
    QByteArray bytes;
    // The offset libtiff's next read or write starts at; Seek may move it past the end of bytes.
    qint64 position = 0;
    QString error;
};

MemoryFile &File(thandle_t handle)
{
    return *static_cast<MemoryFile *>(handle);
}

// The clamp gives 0 bytes when position is at or past the end, so reading there returns 0 and
// copies nothing.
tmsize_t Read(thandle_t handle, void *data, tmsize_t size)
{
    MemoryFile &f = File(handle);
    const qint64 n = std::clamp<qint64>(f.bytes.size() - f.position, 0, qint64(size));
    std::memcpy(data, f.bytes.constData() + f.position, size_t(n));
    f.position += n;
    return tmsize_t(n);
}

// Grows the array when a write runs past its end, for example after a seek beyond it, and always
// reports the full size as written.
tmsize_t Write(thandle_t handle, void *data, tmsize_t size)
{
    MemoryFile &f = File(handle);
    const qint64 end = f.position + size;
    if (end > f.bytes.size())
        f.bytes.resize(end);
    std::memcpy(f.bytes.data() + f.position, data, size_t(size));
    f.position = end;
    return size;
}

// SEEK_SET keeps base 0, so the offset is absolute.
toff_t Seek(thandle_t handle, toff_t offset, int whence)
{
    MemoryFile &f = File(handle);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = f.position;
    else if (whence == SEEK_END)
        base = f.bytes.size();
    f.position = base + qint64(offset);
    return toff_t(f.position);
}

// Nothing to release: the MemoryFile belongs to ReportTiffBytes.
int Close(thandle_t)
{
    return 0;
}

toff_t Size(thandle_t handle)
{
    return toff_t(File(handle).bytes.size());
}

// Returning 0 reports that mapping is unavailable, so reads go through Read.
int NoMap(thandle_t, void **, toff_t *)
{
    return 0;
}

void NoUnmap(thandle_t, void *, toff_t) {}

// The message is cut to 511 characters. A later error replaces an earlier one, so the error text
// is the latest.
int KeepError(TIFF *, void *user, const char *, const char *format, va_list args)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    static_cast<MemoryFile *>(user)->error = QString::fromLocal8Bit(text);
    return 1; // handled: nothing goes to stderr
}

int IgnoreWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

// The page number goes out zero-based: page 2 of 2 is written as 1, 2.
bool WritePage(TIFF *tiff, const QImage &page, int number, int pages, int dpi)
{
    // RGB888 gives 3 bytes per pixel, matching 8 bits per sample and 3 samples per pixel below.
    const QImage rgb = page.convertToFormat(QImage::Format_RGB888);
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(number - 1), uint16_t(pages));
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(rgb.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(rgb.height()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    // Deflate with the horizontal predictor: a page of text and flat colours shrinks to a small fraction. The
    // fastest level: a higher one takes twice the time for a file a tenth smaller.
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    TIFFSetField(tiff, TIFFTAG_ZIPQUALITY, 1);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(dpi));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(dpi));
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    // Passing 0 lets libtiff choose the rows per strip.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    for (int y = 0; y < rgb.height(); ++y) {
        if (TIFFWriteScanline(tiff, const_cast<uchar *>(rgb.constScanLine(y)), uint32_t(y), 0) < 0)
            return false;
    }
    // Ends this page's directory, so the fields set for the next page start a new one.
    return TIFFWriteDirectory(tiff) != 0;
}

} // namespace

QByteArray ReportTiffBytes(const ReportDocument &report, int dpi, QString *error, const ReportPageDone &pageDone,
                           ReportPaper paper)
{
    MemoryFile file;
    TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, KeepError, &file);
    TIFFOpenOptionsSetWarningHandlerExtR(options, IgnoreWarning, nullptr);
    TIFF *tiff = TIFFClientOpenExt("report.tif", "w", &file, Read, Write, Seek, Close, Size, NoMap, NoUnmap, options);
    TIFFOpenOptionsFree(options);
    bool ok = tiff != nullptr;
    const int pages = ReportPagesOf(report);
    // The loop stops at the first page that fails, and pageDone hears only of pages actually
    // written.
    for (int page = 1; ok && page <= pages; ++page) {
        const QImage image = ReportPageImage(report, page, dpi, paper);
        ok = !image.isNull() && WritePage(tiff, image, page, pages, dpi);
        if (ok && pageDone)
            pageDone(page);
    }
    // Closed on failure too, which also releases the TIFF handle.
    if (tiff)
        TIFFClose(tiff);
    if (!ok) {
        // When libtiff reported nothing, as when ReportPageImage returns a null image, a generic
        // translated message stands in.
        if (error)
            *error = file.error.isEmpty()
                         ? QCoreApplication::translate("ReportExport", "The TIFF file could not be made.")
                         : file.error;
        return {};
    }
    return file.bytes;
}
