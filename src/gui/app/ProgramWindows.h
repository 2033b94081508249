#pragma once

#include <memory>

struct AppState;
class TAboutBox;
class TAPPSEL2;
class TCALCREP;
class TCLG;
class TFANFORM;
class FormulaWindow;
class TForm1;
class TGuideIt;
class TMULTIP;
class TReg;
class TWelc;
class UiDoor;

// Every window of the program, created once at start in a fixed order and kept until the program ends;
// they are shown and hidden, never created again. The main window owns the others.
class ProgramWindows
{
public:
    ProgramWindows(AppState &state, UiDoor &ui, TReg &reg);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    TForm1 *main = nullptr;
    TAboutBox *about = nullptr;
    TCLG *logo = nullptr;
    TMULTIP *setup = nullptr;
    TCALCREP *overview = nullptr;
    TFANFORM *analysis = nullptr;
    TWelc *welcome = nullptr;
    TAPPSEL2 *applicationChoice = nullptr;
    TGuideIt *guide = nullptr;
    FormulaWindow *formulas = nullptr;  // TFM, English units
    FormulaWindow *formulas2 = nullptr; // TFM2, metric units

private:
    std::unique_ptr<TForm1> m_main;
};
