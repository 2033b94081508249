#include "gui/app/ProgramWindows.h"

#include "core/formulas/FormulaUnits.h"
#include "gui/analysis/TCALCREP.h"
#include "gui/analysis/TFANFORM.h"
#include "gui/app/TAPPSEL2.h"
#include "gui/app/TAboutBox.h"
#include "gui/app/TForm1.h"
#include "gui/app/TGuideIt.h"
#include "gui/app/TWelc.h"
#include "gui/formulas/FormulaWindow.h"
#include "gui/setup/TCLG.h"
#include "gui/setup/TMULTIP.h"

ProgramWindows::ProgramWindows(AppState &state, UiDoor &ui, TReg &reg)
    : m_main(std::make_unique<TForm1>(state, ui, reg, *this))
{
    // The main window defines the parameters; the setup dialog must exist before the analysis window,
    // which binds parameters on both. The logo window and the overview come before the windows that
    // hold on to them.
    main = m_main.get();
    about = new TAboutBox(state, ui, main);
    logo = new TCLG(state, ui, main);
    setup = new TMULTIP(state, ui, reg, *logo, main);
    overview = new TCALCREP(state, ui, main);
    analysis = new TFANFORM(state, ui, *setup, *overview, main);
    welcome = new TWelc(state, reg, main);
    applicationChoice = new TAPPSEL2(main);
    formulas = new FormulaWindow(state, ui, EnglishFormulaUnits(), main);
    guide = new TGuideIt(main);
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
