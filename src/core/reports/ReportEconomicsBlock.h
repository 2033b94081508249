#pragma once

#include "core/reports/ReportElement.h"

#include <QList>
#include <QString>

struct EconomicsResult;
struct EconomicsTexts;
struct ResultsView;
struct Separators;

// The life-cycle figures as page 1 prints them, texts ready.
struct ReportEconomicsRow
{
    QString name;
    QString npv;
    QString irr;
    bool irrRed = false;
    QString payback;
    bool paybackRed = false;
};

struct ReportEconomics
{
    QString title;
    QString assumptions;
    QString npvHeading;
    QString irrHeading;
    QString paybackHeading;
    QList<ReportEconomicsRow> rows; // the savings rows' order, at most five
};

// The block's texts in the current language: rows in the order of the results page's savings rows, named
// as there.
ReportEconomics ReportEconomicsOf(const EconomicsResult &result, const ResultsView &view, const QString &currencySymbol,
                                  const Separators &seps, const EconomicsTexts &texts);

// Adds the block to page 1 in the free space right of the annual-cost list, below the duty cycle. A duty cycle
// taken from a log notes its source in that space too (DUTY_SOURCE, lines joined by CR LF): the note then heads
// it and the block follows, its lines closer when all of them would not fit otherwise.
void AppendEconomicsBlock(ReportDocument &report, const ReportEconomics &economics, const QString &dutySourceNote = {});
