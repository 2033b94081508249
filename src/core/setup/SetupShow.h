#pragma once

struct AppState;
struct SetupFields;
class SettingsStore;

// What the setup dialog shows each time it opens: power unit, currency, options, curves, carbon factors,
// titles, selections and report texts from the program state, the prepared-by and company texts from the
// store. The power unit and currency controls are the dialog's to enable.
void FillSetupFields(const AppState &state, const SettingsStore &reg, SetupFields &fields);

// The working curves in the 60 curve fields and the carbon factors in CFPLBS … CFPLBS3, with 3 decimals.
void ShowCurveFields(const AppState &state, SetupFields &fields);
