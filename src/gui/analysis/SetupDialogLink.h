#pragma once

#include "core/params/ProjectUnits.h"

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
    // The first checked fuel button; none when none is.
    virtual std::optional<CarbonFuel> checkedFuel() const = 0;
    // The description of the user-defined fuel.
    virtual QString fuelDescription() const = 0;
    // The start of the carbon sentence, as the setup's carbon page words it.
    virtual QString co2LabelCaption() const = 0;
    // The letterhead texts of the report as stored (company information, prepared by), as the command line
    // reads them: an edit cancelled in the setup dialog never reaches the report.
    virtual QString companyInfo() const = 0;
    virtual QString preparedBy() const = 0;
};

// The link to the program's own setup dialog.
std::unique_ptr<SetupDialogLink> LinkToSetup(ProgramSetupDialog &setup);
