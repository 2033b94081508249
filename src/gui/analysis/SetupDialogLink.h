#pragma once

#include <QString>
#include <memory>

class QDialog;
class ProgramSetupDialog;

// What the analysis window uses of the program setup dialog: showing it on a page, and what its
// carbon footprint page says. The setup's bound fields are children of dialog().
class SetupDialogLink
{
public:
    virtual ~SetupDialogLink() = default;
    virtual QDialog &dialog() = 0;
    virtual void selectPage(int index) = 0;
    // 0 coal, 1 natural gas, 2 oil, 3 user defined: the first checked fuel button; -1 when none is.
    virtual int checkedFuel() const = 0;
    // The description of the user-defined fuel.
    virtual QString fuelDescription() const = 0;
    // The start of the carbon sentence, as the setup's carbon page words it.
    virtual QString co2LabelCaption() const = 0;
    // The letterhead texts of the report as the setup dialog holds them: company information, prepared by.
    virtual QString companyInfo() const = 0;
    virtual QString preparedBy() const = 0;
};

// The link to the program's own setup dialog.
std::unique_ptr<SetupDialogLink> LinkToSetup(ProgramSetupDialog &setup);
