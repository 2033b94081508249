#include "core/params/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

Separators ChooseSeparators(const QLocale &locale)
{
    const QString dec = locale.decimalPoint();
    const QString grp = locale.groupSeparator();
    return ChooseSeparators(dec.isEmpty() ? QChar(u'.') : dec.at(0), grp.isEmpty() ? QChar(u',') : grp.at(0));
}

Separators ChooseSeparators(QChar decimal, QChar thousand)
{
    if (decimal == thousand)
        return Separators{};
    return Separators{decimal, thousand};
}

namespace {

constexpr double PowersOfTen[] = {1, 10, 100, 1000, 10000};

// The rounded value in units of the last decimal, when plain double arithmetic decides it beyond doubt:
// far enough from a half that neither the 18-digit text nor the scaling can change the outcome.
bool roundedUnits(double absValue, int decimals, std::uint64_t &units)
{
    if (decimals < 0 || decimals > 4)
        return false;
    const double y = absValue * PowersOfTen[decimals];
    if (!(y < 4e15))
        return false;
    // y is non-negative and below 2^52: truncation is the floor, without a library call.
    const auto whole = static_cast<std::uint64_t>(y);
    const double frac = y - static_cast<double>(whole);
    if (std::fabs(frac - 0.5) <= y * 1e-15 + 1e-12)
        return false;
    units = whole + (frac > 0.5 ? 1 : 0);
    return true;
}

} // namespace

QString PlainDecimalText(double absValue, int decimals)
{
    QString text;
    AppendPlainDecimalText(text, absValue, decimals);
    return text;
}

void AppendPlainDecimalText(QString &out, double absValue, int decimals)
{
    if (!std::isfinite(absValue)) {
        out += u'-';
        return;
    }
    absValue = std::fabs(absValue);
    std::uint64_t units = 0;
    if (!roundedUnits(absValue, decimals, units)) {
        out += PlainDecimalTextBy18Digits(absValue, decimals);
        return;
    }
    // units has at most 16 digits (below 4e15) and decimals at most 4: the text fits in 24 characters.
    char digits[24];
    const auto digitCount = qsizetype(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
    const qsizetype wholeDigits = digitCount - decimals;
    char text[24];
    qsizetype n = 0;
    if (wholeDigits <= 0)
        text[n++] = '0';
    for (qsizetype i = 0; i < wholeDigits; ++i)
        text[n++] = digits[i];
    if (decimals > 0) {
        text[n++] = '.';
        for (qsizetype i = wholeDigits; i < digitCount; ++i)
            text[n++] = i < 0 ? '0' : digits[i];
    }
    out += QLatin1String(text, n);
}

QString PlainDecimalTextBy18Digits(double absValue, int decimals)
{
    if (!std::isfinite(absValue))
        return QStringLiteral("-");
    absValue = std::fabs(absValue);
    // 18 significant digits, written without the C locale's influence.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, absValue, std::chars_format::scientific, 17);
    const std::string sci(buf, res.ptr);
    std::string digits;
    digits += sci[0];
    const auto ePos = sci.find('e');
    digits += sci.substr(2, ePos - 2);
    const int exponent = std::stoi(sci.substr(ePos + 1));

    // Keep the digits up to the last decimal, then round on the next one.
    const int keep = exponent + 1 + decimals;
    std::string kept;
    int next = 0;
    if (keep >= 0) {
        std::string padded = digits;
        if (static_cast<int>(padded.size()) < keep + 1)
            padded.append(keep + 1 - padded.size(), '0');
        kept = padded.substr(0, keep);
        next = padded[keep] - '0';
    }
    if (next >= 5) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0)
            ++kept[i];
        else
            kept.insert(kept.begin(), '1');
    }
    if (static_cast<int>(kept.size()) < decimals + 1)
        kept.insert(0, decimals + 1 - kept.size(), '0');
    // Drop leading zeros of the integer part, keeping one.
    const auto intLen = kept.size() - decimals;
    std::size_t firstNonZero = 0;
    while (firstNonZero + 1 < intLen && kept[firstNonZero] == '0')
        ++firstNonZero;
    std::string out = kept.substr(firstNonZero, intLen - firstNonZero);
    if (decimals > 0)
        out += '.' + kept.substr(intLen);
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

double RoundHalfAway(double x, int decimals)
{
    if (!std::isfinite(x))
        return x;
    // Units divided by an exact power of ten give the double nearest the decimal text, as reading it would.
    if (std::uint64_t units = 0; roundedUnits(std::fabs(x), decimals, units)) {
        const double v = static_cast<double>(units) / PowersOfTen[decimals];
        return x < 0 ? -v : v;
    }
    const QByteArray text = PlainDecimalText(x, decimals).toLatin1();
    double v = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), v);
    return x < 0 ? -v : v;
}

QString FormatGrouped(int decimals, double x, const Separators &seps)
{
    QString out;
    AppendGrouped(out, decimals, x, seps);
    return out;
}

void AppendGrouped(QString &target, int decimals, double x, const Separators &seps)
{
    decimals = std::clamp(decimals, 0, 4);
    if (!std::isfinite(x)) {
        target += u'-';
        return;
    }
    const bool negative = x < 0;
    const double ax = std::fabs(x);

    // Digits of the rounded value, then the text assembled once: this runs for every label of the results.
    char digitBuf[400];
    int digitCount = 0;
    if (std::uint64_t units = 0; roundedUnits(ax, decimals, units)) {
        digitCount = static_cast<int>(std::to_chars(digitBuf, digitBuf + 32, units).ptr - digitBuf);
    } else {
        const QByteArray plain = PlainDecimalTextBy18Digits(ax, decimals).toLatin1();
        for (char c : plain) {
            if (c != '.' && digitCount < int(sizeof digitBuf))
                digitBuf[digitCount++] = c;
        }
    }
    if (digitCount < decimals + 1) {
        std::memmove(digitBuf + (decimals + 1 - digitCount), digitBuf, digitCount);
        std::fill(digitBuf, digitBuf + (decimals + 1 - digitCount), '0');
        digitCount = decimals + 1;
    }
    const int intLen = digitCount - decimals;
    // Groups are decided on the unrounded value, and stop after the third.
    const int groups = ax >= 1e9 ? 3 : ax >= 1e6 ? 2 : ax >= 1e3 ? 1 : 0;

    char16_t out[sizeof digitBuf + 8];
    int n = 0;
    // A figure that rounds to zero has no sign: a saving of -0.3 shows as "0", not "-0".
    if (negative && std::any_of(digitBuf, digitBuf + digitCount, [](char c) { return c != '0'; }))
        out[n++] = u'-';
    for (int i = 0; i < intLen; ++i) {
        const int fromRight = intLen - i;
        if (i > 0 && fromRight % 3 == 0 && fromRight / 3 <= groups)
            out[n++] = seps.thousand.unicode();
        out[n++] = static_cast<char16_t>(digitBuf[i]);
    }
    if (decimals > 0) {
        out[n++] = seps.decimal.unicode();
        for (int i = intLen; i < digitCount; ++i)
            out[n++] = static_cast<char16_t>(digitBuf[i]);
    }
    target.append(reinterpret_cast<const QChar *>(out), n);
}

namespace {

// Length of the longest leading text that forms a number: sign, digits, fraction, exponent.
std::size_t numberPrefix(const std::string &t)
{
    auto isDigit = [](char c) {
        return c >= '0' && c <= '9';
    };
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && isDigit(t[i]))
        ++i, ++digits;
    if (i < n && t[i] == '.') {
        std::size_t j = i + 1;
        std::size_t frac = 0;
        while (j < n && isDigit(t[j]))
            ++j, ++frac;
        if (digits + frac > 0) {
            i = j;
            digits += frac;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (t[j] == '+' || t[j] == '-'))
            ++j;
        std::size_t expDigits = 0;
        while (j < n && isDigit(t[j]))
            ++j, ++expDigits;
        if (expDigits > 0)
            i = j;
    }
    return i;
}

} // namespace

double ParseNumber(const QString &text, const Separators &seps, bool *ok)
{
    // Thousands separators dropped, the decimal separator read as "."; anything else that is not ASCII
    // can never be part of a number and stands as a stop mark.
    std::string t;
    t.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        if (c == seps.thousand)
            continue;
        if (c == seps.decimal)
            t += '.';
        else
            t += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f';
    }
    const std::size_t len = numberPrefix(t);
    if (ok)
        *ok = len > 0 && len == t.size();
    if (len == 0)
        return 0;
    const char *begin = t.data();
    const char *end = t.data() + len;
    if (*begin == '+')
        ++begin; // from_chars takes no plus sign
    double v = 0;
    const auto res = std::from_chars(begin, end, v);
    if (res.ec == std::errc::result_out_of_range) {
        // Keep the figure finite: an absurd exponent reads as the largest or smallest magnitude.
        const std::string_view number(begin, static_cast<std::size_t>(end - begin));
        const bool tiny = number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos;
        v = tiny ? 0 : std::numeric_limits<double>::max();
        if (*begin == '-')
            v = -v;
    }
    return v;
}

int ParseWholeNumber(const QString &text, const Separators &seps)
{
    const double v = ParseNumber(text, seps);
    if (!(std::fabs(v) < 2e9))
        return v < 0 ? -2000000000 : 2000000000;
    return static_cast<int>(std::lround(v));
}
