#pragma once

#include <QString>

// Preferences kept by the settings store beside the project state.
struct Preferences
{
    bool ShowCustomerInfo = true;
    bool ShowReportTitle = true;
    bool UseCustomLogo = false;
    bool RoundPrices = false;
    bool QuoteFollowUp = false;
    bool ShowWelcome = true;
    bool LetterheadPaper = false;
    bool ShowIntroduction = true;
    QString LogoFileName;
    QString ClosingLine1;
    QString ClosingLine2;
};
