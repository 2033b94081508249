#pragma once

#include <QLatin1String>

// The object names of the buttons the tests click. The forms keep their historical names, which say
// nothing about what a button does; these do.
namespace AnalysisButtons {
// Continue on the data pages 1 … 4 and Go Back on pages 1 … 5.
inline constexpr QLatin1String Continue[] = {QLatin1String("ContinueStep1"), QLatin1String("BitBtn2"),
                                             QLatin1String("BitBtn8"), QLatin1String("BitBtn13")};
inline constexpr QLatin1String GoBack[] = {QLatin1String("GoBackStep1"), QLatin1String("ESCCANCEL"),
                                           QLatin1String("BitBtn6"), QLatin1String("BitBtn11"),
                                           QLatin1String("BitBtn3")};
inline constexpr QLatin1String ResultsHelp("BitBtn7");
inline constexpr QLatin1String GraphsHelp("BitBtn12");
inline constexpr QLatin1String ReportHelp("BitBtn10");
inline constexpr QLatin1String ResetDutyCycle("BitBtn19");
inline constexpr QLatin1String SaveEstimation("BitBtn14");
inline constexpr QLatin1String Close("BitBtn15");
inline constexpr QLatin1String GraphType("BitBtn9");
inline constexpr QLatin1String ResetGraph("BitBtn16");
inline constexpr QLatin1String PrintGraph("BitBtn17");
} // namespace AnalysisButtons

namespace OverviewButtons {
inline constexpr QLatin1String Close("ESCCANCEL");
} // namespace OverviewButtons

namespace SaveChangesButtons {
inline constexpr QLatin1String Yes("BitBtn1");
inline constexpr QLatin1String No("BitBtn2");
inline constexpr QLatin1String Cancel("BitBtn3");
} // namespace SaveChangesButtons

namespace WelcomeButtons {
inline constexpr QLatin1String Continue("BitBtn5");
inline constexpr QLatin1String Close("BitBtn1");
} // namespace WelcomeButtons

namespace ApplicationChoiceButtons {
inline constexpr QLatin1String Cancel("BitBtn1");
} // namespace ApplicationChoiceButtons

namespace FormulaButtons {
inline constexpr QLatin1String Help("BitBtn1");
inline constexpr QLatin1String CalculateSpeed("BitBtn6");
inline constexpr QLatin1String CalculateVoltage("BitBtn10");
inline constexpr QLatin1String CalculateThreePhase("BitBtn12");
} // namespace FormulaButtons

namespace SetupButtons {
inline constexpr QLatin1String ResetCurves("BitBtn20");
} // namespace SetupButtons
