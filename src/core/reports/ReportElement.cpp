/*
 * Helpers over a produced report's element list: splitting an element's text into lines, finding
 * an element by name, and counting the report's pages.
 */
#include "core/reports/ReportElement.h"

#include <QRegularExpression>
#include <algorithm>

QStringList ReportElement::lines() const
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList result = text.split(breaks);
    // A trailing break leaves an empty last piece. Dropping it makes "a\n" one line, while an
    // empty text still gives one empty line.
    if (result.size() > 1 && result.last().isEmpty())
        result.removeLast();
    return result;
}

const ReportElement *FindElement(const ReportDocument &doc, const QString &name)
{
    // A linear scan that returns the first element with that name.
    for (const ReportElement &e : doc)
        if (e.name == name)
            return &e;
    return nullptr;
}

ReportElement *FindElement(ReportDocument &doc, const QString &name)
{
    return const_cast<ReportElement *>(FindElement(std::as_const(doc), name));
}

int ReportPagesOf(const ReportDocument &doc)
{
    // The highest page any element names, but never fewer than the classic two.
    int pages = ReportPageCount;
    for (const ReportElement &e : doc)
        pages = std::max(pages, e.page);
    return pages;
}
