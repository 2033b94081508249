/*
 * Reads each flow point's duty-cycle percentage from its field text and sums them. The check
 * requires the sum to be exactly 100 and builds a translated message showing the actual total when
 * it is not.
 */
#include "core/engine/DutyCycle.h"

#include <QCoreApplication>

std::array<int, FlowPointCount> ReadDutyCycle(const DutyTexts &texts, const Separators &seps)
{
    std::array<int, FlowPointCount> duty{};
    for (int k = 0; k < FlowPointCount; ++k)
        duty[k] = ParseWholeNumber(texts[k].left(5), seps);
    return duty;
}

int DutyCycleTotal(const DutyTexts &texts, const Separators &seps)
{
    int total = 0;
    for (int v : ReadDutyCycle(texts, seps))
        total += v;
    return total;
}

DutyCheck CheckDutyCycle(const DutyTexts &texts, const Separators &seps)
{
    DutyCheck check;
    check.total = DutyCycleTotal(texts, seps);
    // The rule is an exact total, so 99 and 101 both fail; the message joins its two sentences
    // with a carriage return.
    check.passed = check.total == 100;
    if (!check.passed) {
        check.message =
            QCoreApplication::translate("AnalysisWindow", "Total Duty Cycle Percentages should equal 100%", "IDS_240") +
            u'\r' + QCoreApplication::translate("AnalysisWindow", "Percentages entered currently equal: ", "IDS_241") +
            QCoreApplication::translate("AnalysisWindow", "%1%", "Percent").arg(check.total);
    }
    return check;
}
