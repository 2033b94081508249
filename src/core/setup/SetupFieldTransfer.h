#pragma once

#include "core/params/TransferDirection.h"

struct AppState;
struct SetupFields;

// The setup dialog's parameter-bound fields (parameters 20 … 78 but 73 and 75) and the parameter table:
// ToFields shows each value in its field (with the parameter's decimals), FromFields reads each field
// back into its parameter (no range check; an empty field gives 0). The lists carry their item index.
void Set_Fields(AppState &state, SetupFields &fields, TransferDirection direction);

// Whether a setup field is bound to parameter tag (20 … 78 but 73 and 75).
bool IsSetupParameter(int tag);
