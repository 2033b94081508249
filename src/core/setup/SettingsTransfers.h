#pragma once

#include "core/params/NumberText.h"

#include <QString>

struct AppState;
struct SetupFields;
class SettingsStore;

// The transfers between the settings store, the setup dialog's fields, the parameter table and the
// program state.

// At start-up, after the parameters are defined: everything from the store into the state and the fields,
// then stored back (so that missing values are created) and the fields copied into parameters 20 … 78.
void Load_OPT2(AppState &state, SettingsStore &reg, SetupFields &fields);

// Before the setup dialog shows and after a project is opened: as Load_OPT2, but the curves, the custom
// selections and the carbon factors come from the parameter table, and nothing is stored back.
void Load_OPT(AppState &state, SettingsStore &reg, SetupFields &fields);

// After a project is opened: its power unit, currency and carbon settings (choice, weight unit, fuel title and
// factors) become the stored ones, so that the setup dialog and the results show them and the next save
// writes them back.
void StoreProjectSettings(const AppState &state, SettingsStore &reg);
// The engine's working copies once a project is open: the curves, the custom-curve selections and the carbon
// factors, from parameters 20 … 78.
void TakeSettingsFromParameters(AppState &state);

// The setup dialog's "&Ok": the fields into the store and the state.
void Save_Opt(AppState &state, SettingsStore &reg, SetupFields &fields);

// The setup dialog's "&Reset": default curves, no custom curves selected, no titles; nothing is stored.
void SET_DEFAULT(AppState &state, SetupFields &fields);

// A field's number text as the store keeps it: "." as the decimal point and no thousands separators.
QString StoredNumberText(const QString &fieldText, const Separators &seps);
