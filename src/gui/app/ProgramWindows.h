#pragma once

#include <memory>

struct AppState;
class AboutDialog;
class ApplicationChoiceDialog;
class CalculationOverview;
class CompanyLogoDialog;
class AnalysisWindow;
class FormulaWindow;
class MainWindow;
class GuideWindow;
class ProgramSetupDialog;
class SettingsStore;
class WelcomeScreen;
class UiDoor;

// Every window of the program, created once at start in a fixed order and kept until the program ends;
// they are shown and hidden, never created again. The main window owns the others.
class ProgramWindows
{
public:
    ProgramWindows(AppState &state, UiDoor &ui, SettingsStore &reg);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    MainWindow *main = nullptr;
    AboutDialog *about = nullptr;
    CompanyLogoDialog *logo = nullptr;
    ProgramSetupDialog *setup = nullptr;
    CalculationOverview *overview = nullptr;
    AnalysisWindow *analysis = nullptr;
    WelcomeScreen *welcome = nullptr;
    ApplicationChoiceDialog *applicationChoice = nullptr;
    GuideWindow *guide = nullptr;
    FormulaWindow *formulas = nullptr;  // TFM, English units
    FormulaWindow *formulas2 = nullptr; // TFM2, metric units

private:
    std::unique_ptr<MainWindow> m_main;
};
