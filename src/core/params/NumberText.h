#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// The decimal and thousands separators every shown number uses.
struct Separators
{
    QChar decimal = u'.';
    QChar thousand = u',';
};

// Takes the locale's pair; a locale whose two separators are the same character gets "." and ",".
Separators ChooseSeparators(const QLocale &locale);
Separators ChooseSeparators(QChar decimal, QChar thousand);

// x with d decimals (0..4), the locale's separators and at most three thousands separators.
QString FormatGrouped(int decimals, double x, const Separators &seps);
// The same text appended to target, for labels that put a symbol or unit around the number.
void AppendGrouped(QString &target, int decimals, double x, const Separators &seps);

// Reads a shown number back. ok is false for an empty text or when characters remain that are no number;
// the value is then that of the longest leading number (0 when there is none).
double ParseNumber(const QString &text, const Separators &seps, bool *ok = nullptr);

// The same cleaning, read as a whole number (duty percentages, operating hours); rounded half away from zero.
int ParseWholeNumber(const QString &text, const Separators &seps);

// |x| to 18 significant digits, then rounded half away from zero to d decimals: plain text with "." and no sign.
QString PlainDecimalText(double absValue, int decimals);
// The same text appended to out, without a text of its own (a saved project writes one per parameter).
void AppendPlainDecimalText(QString &out, double absValue, int decimals);

// The same by the digit string alone; PlainDecimalText takes a shortcut where plain arithmetic is beyond doubt.
QString PlainDecimalTextBy18Digits(double absValue, int decimals);

// x rounded like PlainDecimalText and read back, so the number equals its text.
double RoundHalfAway(double x, int decimals);
