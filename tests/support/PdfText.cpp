/*
 * Turns a PDF into words with positions by running pdftotext -bbox and matching its page and word
 * tags. Sizes and boxes are converted to millimetres. ReadPdfText fills a PdfText, whose words
 * carry 1-based page numbers. pageText, find and findPhrase search that list in document order.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace {

// 25.4 mm per inch divided by 72 points per inch.
constexpr double MmPerPoint = 25.4 / 72;

double Attr(const QString &tag, const char *name)
{
    const QRegularExpression re(QStringLiteral("%1=\"([0-9.]+)\"").arg(QLatin1String(name)));
    return re.match(tag).captured(1).toDouble();
}

} // namespace

QString PdfText::pageText(int page) const
{
    QStringList texts;
    for (const PdfWord &w : words) {
        if (w.page == page)
            texts << w.text;
    }
    return texts.join(u' ');
}

// Starts at index from, so a caller can resume the search after an earlier hit.
const PdfWord *PdfText::find(int page, const QString &text, int from) const
{
    for (int i = from; i < words.size(); ++i) {
        if (words[i].page == page && words[i].text == text)
            return &words[i];
    }
    return nullptr;
}

const PdfWord *PdfText::findPhrase(int page, const QString &phrase) const
{
    // The phrase must match consecutive words on the same page, with runs of spaces ignored; the
    // first word of the match is returned.
    const QStringList parts = phrase.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i + parts.size() <= words.size(); ++i) {
        bool match = true;
        for (int k = 0; k < parts.size() && match; ++k)
            match = words[i + k].page == page && words[i + k].text == parts[k];
        if (match)
            return &words[i];
    }
    return nullptr;
}

PdfText ReadPdfText(const QString &path)
{
    PdfText result;
    QProcess pdftotext;
    // The trailing "-" makes pdftotext write to standard output rather than to a file.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        result.error = QStringLiteral("pdftotext (poppler-utils) failed: %1 %2")
                           .arg(pdftotext.errorString(), QString::fromLocal8Bit(pdftotext.readAllStandardError()));
        return result;
    }
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // pdftotext -bbox writes one <page> per page and one <word> per word, in points.
    static const QRegularExpression tag(QStringLiteral("<page [^>]*>|<word [^>]*>([^<]*)</word>"));
    // Incremented at each page tag before that page's words, so words get page numbers starting at
    // 1.
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString t = m.captured(0);
        if (t.startsWith(QLatin1String("<page"))) {
            ++page;
            result.pages << QSizeF(Attr(t, "width") * MmPerPoint, Attr(t, "height") * MmPerPoint);
            continue;
        }
        QString text = m.captured(1);
        // &amp; is decoded last, so that "&amp;lt;" becomes "&lt;" and not "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        // pdftotext measures y downward from the top of the page, so the boxes do too.
        const QRectF box(QPointF(Attr(t, "xMin"), Attr(t, "yMin")) * MmPerPoint,
                         QPointF(Attr(t, "xMax"), Attr(t, "yMax")) * MmPerPoint);
        result.words << PdfWord{page, text, box};
    }
    // A run without any page tags counts as a failure even when pdftotext itself succeeded.
    result.ok = page > 0;
    if (!result.ok)
        result.error = QStringLiteral("no pages in %1").arg(path);
    return result;
}
