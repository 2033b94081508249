#include "gui/app/ProgramWindows.h"

#include "core/formulas/FormulaUnits.h"
#include "gui/analysis/CalculationOverview.h"
#include "gui/analysis/AnalysisWindow.h"
#include "gui/app/ApplicationChoiceDialog.h"
#include "gui/app/AboutDialog.h"
#include "gui/app/MainWindow.h"
#include "gui/app/GuideWindow.h"
#include "gui/app/WelcomeScreen.h"
#include "gui/formulas/FormulaWindow.h"
#include "gui/setup/CompanyLogoDialog.h"
#include "gui/setup/ProgramSetupDialog.h"

ProgramWindows::ProgramWindows(AppState &state, UiDoor &ui, SettingsStore &reg)
    : m_main(std::make_unique<MainWindow>(state, ui, reg, *this))
{
    // The main window defines the parameters; the setup dialog must exist before the analysis window,
    // which binds parameters on both. The logo window and the overview come before the windows that
    // hold on to them.
    main = m_main.get();
    about = new AboutDialog(state, ui, main);
    logo = new CompanyLogoDialog(state, ui, main);
    setup = new ProgramSetupDialog(state, ui, reg, *logo, main);
    overview = new CalculationOverview(state, ui, main);
    analysis = new AnalysisWindow(state, ui, *setup, *overview, main);
    welcome = new WelcomeScreen(state, reg, main);
    applicationChoice = new ApplicationChoiceDialog(main);
    formulas = new FormulaWindow(state, ui, EnglishFormulaUnits(), main);
    guide = new GuideWindow(main);
    formulas2 = new FormulaWindow(state, ui, MetricFormulaUnits(), main);
    main->connectWindows();
}

ProgramWindows::~ProgramWindows()
{
    // Later windows hold on to earlier ones: end them in reverse order before the main window goes.
    delete formulas2;
    delete guide;
    delete formulas;
    delete applicationChoice;
    delete welcome;
    delete analysis;
    delete overview;
    delete setup;
    delete logo;
    delete about;
}
