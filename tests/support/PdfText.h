#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// A PDF read back with poppler's pdftotext, as a reader of the file would see it.
struct PdfWord
{
    int page = 0; // from 1
    QString text;
    QRectF box; // millimetres from the sheet's top-left corner
};

struct PdfText
{
    bool ok = false; // pdftotext ran and read the file
    QString error;
    QList<QSizeF> pages; // each page's size in millimetres
    QList<PdfWord> words;

    // The words of one page joined by single spaces, in reading order.
    QString pageText(int page) const;
    // The first word with that text on the page (from a given word on), or null.
    const PdfWord *find(int page, const QString &text, int from = 0) const;
    // The first run of consecutive words on the page that spells the phrase; its first word, or null.
    const PdfWord *findPhrase(int page, const QString &phrase) const;
};

PdfText ReadPdfText(const QString &path);
