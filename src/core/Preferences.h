#pragma once

#include <QString>
#include <array>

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

    static constexpr int OptionCount = 7;
    // The option behind check box and setting L1 … L7 (index 0 … 6).
    bool &option(int index)
    {
        Q_ASSERT(index >= 0 && index < OptionCount);
        const std::array<bool *, OptionCount> options = {&ShowCustomerInfo, &ShowReportTitle, &UseCustomLogo,
                                                         &RoundPrices,      &QuoteFollowUp,   &ShowWelcome,
                                                         &LetterheadPaper};
        return *options[index];
    }
    bool option(int index) const { return const_cast<Preferences *>(this)->option(index); }
};
