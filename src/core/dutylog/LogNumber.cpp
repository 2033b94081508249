/*
 * Reads a log's number by copying a normalised form into a small buffer (digits, '-', '.', 'e')
 * and handing it to std::from_chars. Blanks and a trailing percent sign are trimmed first.
 * Grouping marks are dropped only where exactly three digits follow, and any other character
 * rejects the field.
 */
#include "core/dutylog/LogNumber.h"

#include <cctype>
#include <charconv>

// CR and LF count as blank too, so a leftover line ending does not make a field look filled.
bool IsBlankField(QByteArrayView text)
{
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    return true;
}

namespace {

// True only when exactly three digits start at the given position and no fourth digit follows, so
// "1,5000" is not grouped.
bool GroupFollows(QByteArrayView text, qsizetype at, qsizetype end)
{
    if (at + 3 > end)
        return false;
    for (qsizetype i = at; i < at + 3; ++i)
        if (!std::isdigit(uchar(text[i])))
            return false;
    return at + 3 == end || !std::isdigit(uchar(text[at + 3]));
}

} // namespace

std::optional<double> ParseLogNumber(QByteArrayView text, char decimal)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    // Some building-management exports write the unit of a percentage into the cell.
    if (end > begin && text[end - 1] == '%') {
        --end;
        while (end > begin && text[end - 1] == ' ')
            --end;
    }
    // Each kept character adds at most one byte to the buffer, so 60 characters fit its 64 bytes.
    if (begin == end || end - begin > 60)
        return std::nullopt;

    // With ',' as the decimal mark, '.' is the grouping mark, and the reverse.
    const char grouping = decimal == ',' ? '.' : ',';
    char buffer[64];
    int n = 0;
    bool digits = false;
    bool point = false;
    bool exponent = false;
    for (qsizetype i = begin; i < end; ++i) {
        const char c = text[i];
        if (std::isdigit(uchar(c))) {
            buffer[n++] = c;
            digits = true;
        } else if ((c == '-' || c == '+') && (i == begin || (exponent && (buffer[n - 1] == 'e')))) {
            if (c == '-')
                buffer[n++] = c;
        } else if (c == decimal && !point && !exponent) {
            buffer[n++] = '.';
            point = true;
        } else if ((c == grouping || c == ' ' || c == '\'') && !point && !exponent && i > begin &&
                   std::isdigit(uchar(text[i - 1])) && GroupFollows(text, i + 1, end)) {
            // a grouping mark before a group of three digits: "1,500" is never 1.5
        } else if ((c == 'e' || c == 'E') && digits && !exponent) {
            // Digits are reset so that "1e" or "1e-" without exponent digits fails the check
            // below.
            buffer[n++] = 'e';
            exponent = true;
            digits = false;
        } else {
            return std::nullopt;
        }
    }
    // Example: "1.500" with decimal ',' reads as 1500, because the '.' is grouping before "500";
    // with decimal '.' it reads as 1.5.
    if (!digits)
        return std::nullopt;
    double value = 0;
    // The whole buffer must be consumed; a partial parse is no number.
    const auto [ptr, ec] = std::from_chars(buffer, buffer + n, value);
    if (ec != std::errc() || ptr != buffer + n)
        return std::nullopt;
    return value;
}
