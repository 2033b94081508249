/*
 * Maps formula fields and sections to their control names through tables indexed by enum value, so
 * each lookup is a direct array index via Index(). Each section lists the fields it reads together
 * with its result label and button name, and SectionOf searches those lists in the other
 * direction, from a field to its section.
 */
#include "core/formulas/FormulaFields.h"

namespace {

using F = FormulaField;

// Must follow the FormulaField order: entry i names the field whose value is i. The fixed size
// rejects extra entries, but missing ones would be left null.
constexpr const char *FieldNames[FormulaFieldCount] = {
    "F1",   "FANPRESS", "FANEFF1",   "GPM",       "PUMPPRES", "GRAVITY1", "PUMPEFF1", "TRQ1", "SPEED1",
    "TRQ2", "VELO",     "HP1",       "SPEED2",    "FORCE1",   "RAD",      "FLT",      "BDT",  "LRT",
    "FREQ", "POLES",    "SYNCSPEED", "FULLSPEED", "VOLTS",    "AMPS",     "VOLTS2",   "RES1", "AMPS2",
    "RES2", "VOLT5",    "CURR5",     "HP5",       "PF5",      "EFF5",
};

// One row of Sections: the fields a section reads, its result label and its button name.
struct SectionData
{
    std::span<const FormulaField> fields;
    const char *result;
    const char *button;
};

// A field placed in two lists would be reported by SectionOf for the earlier section only.
constexpr F FanFields[] = {F::F1, F::FANPRESS, F::FANEFF1};
constexpr F PumpFields[] = {F::GPM, F::PUMPPRES, F::GRAVITY1, F::PUMPEFF1};
constexpr F RotatingFields[] = {F::TRQ1, F::SPEED1};
constexpr F LinearFields[] = {F::TRQ2, F::VELO};
constexpr F TorqueFromPowerFields[] = {F::HP1, F::SPEED2};
constexpr F TorqueFromForceFields[] = {F::FORCE1, F::RAD};
constexpr F AccelerationFields[] = {F::FLT, F::BDT, F::LRT};
constexpr F SpeedFields[] = {F::FREQ, F::POLES};
constexpr F SlipFields[] = {F::SYNCSPEED, F::FULLSPEED};
constexpr F ResistanceFields[] = {F::VOLTS, F::AMPS};
constexpr F CurrentFields[] = {F::VOLTS2, F::RES1};
constexpr F VoltageFields[] = {F::AMPS2, F::RES2};
constexpr F ThreePhaseFields[] = {F::VOLT5, F::CURR5, F::HP5, F::PF5, F::EFF5};

// Listed in FormulaSection order, not in ShowOrder, where Linear comes before Rotating.
constexpr SectionData Sections[FormulaSectionCount] = {
    {FanFields, "FANHP", "CALC1"},
    {PumpFields, "PUMPHP", "CALC2"},
    {RotatingFields, "ROTHP", "CALC3"},
    {LinearFields, "LINEARHP", "CALC4"},
    {TorqueFromPowerFields, "TRQ1CALC", "BitBtn3"},
    {TorqueFromForceFields, "TRQCALC2", "BitBtn4"},
    {AccelerationFields, "TRQCALC3", "BitBtn5"},
    {SpeedFields, "SPD", "BitBtn6"},
    {SlipFields, "SLIP", "BitBtn7"},
    {ResistanceFields, "O1", "BitBtn8"},
    {CurrentFields, "O2", "BitBtn9"},
    {VoltageFields, "O3", "BitBtn10"},
    {ThreePhaseFields, "ACC", "BitBtn12"},
};

} // namespace

const char *FieldName(FormulaField field)
{
    return FieldNames[Index(field)];
}

int FieldDecimals(FormulaField field)
{
    // The pole count is a whole number; every other field shows two decimals.
    return field == F::POLES ? 0 : 2;
}

std::span<const FormulaField> SectionFields(FormulaSection section)
{
    return Sections[Index(section)].fields;
}

const char *ResultName(FormulaSection section)
{
    return Sections[Index(section)].result;
}

const char *CalculateButtonName(FormulaSection section)
{
    return Sections[Index(section)].button;
}

FormulaSection SectionOf(FormulaField field)
{
    // A plain search over 13 short lists, first match wins.
    for (int s = 0; s < FormulaSectionCount; ++s) {
        for (FormulaField f : Sections[s].fields) {
            if (f == field)
                return static_cast<FormulaSection>(s);
        }
    }
    return FormulaSection::ThreePhase; // every field belongs to a section; the tables are checked by a test
}
