/*
 * Stores the program's parameters by number and checks each definition before storing it.
 * m_records holds parameter k at entry k - 1, with gaps marked by Number 0. m_keys is kept sorted
 * by packed prefix and tag, then number, so keyed can find a project file line's parameters by
 * binary search. DefineParameter must run for a number before operator[] may read it, and
 * checkedIndex stops the program otherwise.
 */
#include "core/params/ParameterTable.h"

#include "core/Prompter.h"
#include "core/params/DefaultCurves.h"

#include <QtGlobal>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

std::uint32_t keyOf(char prefixLetter, char prefixDigit, int tag)
{
    // The letter goes in the top byte, the digit in the next, and the low 16 bits of the tag below
    // them: 'A', '1', tag 5 gives 0x41310005.
    return std::uint32_t(static_cast<unsigned char>(prefixLetter)) << 24 |
           std::uint32_t(static_cast<unsigned char>(prefixDigit)) << 16 | std::uint32_t(tag & 0xFFFF);
}

bool keyOrder(const ParameterKey &a, const ParameterKey &b)
{
    // Ties on key are broken by number, so keyed returns the parameters of one prefix and tag in
    // number order.
    return a.key != b.key ? a.key < b.key : a.number < b.number;
}

} // namespace

float ToParameterFloat(double v)
{
    if (std::isnan(v))
        return 0;
    // Infinities clamp to plus or minus FLT_MAX; NaN has no order, so it is caught before the
    // clamp.
    return static_cast<float>(std::clamp(v, -double(FLT_MAX), double(FLT_MAX)));
}

int ParameterRecord::decimals() const
{
    // Range step 1 gives 0 decimals, 10 gives 1, 100 gives 2 and 1000 gives 3. Only a step above
    // 1000 gives 4, and 999 gives 2.
    if (RangeStep > 1000)
        return 4;
    if (RangeStep >= 1000)
        return 3;
    if (RangeStep >= 100)
        return 2;
    if (RangeStep >= 10)
        return 1;
    return 0;
}

ParameterTable::ParameterTable(Prompter &prompter)
    : m_prompter(prompter)
{
}

// Gaps left by resize have Number 0, so they are rejected like numbers outside the table.
std::size_t ParameterTable::checkedIndex(int k) const
{
    // A wrong number is a fault in the program, never in its input: stop at once instead of reading
    // past the table.
    if (k < 1 || k > static_cast<int>(m_records.size()) || m_records[static_cast<std::size_t>(k - 1)].Number == 0)
        qFatal("parameter %d is not defined", k);
    return static_cast<std::size_t>(k - 1);
}

void ParameterTable::DefineParameter(int number, char prefixLetter, char prefixDigit, int tag, const QString &caption,
                                     const QString &unit, double defaultValue, double min, double max, double rangeStep,
                                     int editType)
{
    // Each call counts, a number defined again included, so ParameterCount is the number of calls
    // that passed this check.
    ++m_count;
    // A number outside the table could not be stored either: treat it as an overflow.
    if (m_count > Capacity || number < 1 || number > Capacity) {
        --m_count;
        m_prompter.fatal(MsgIcon::Error, QStringLiteral("Maximum number of parameters exceeded!"), MsgButtons::Ok);
    }
    // Only the first three characters of the number go into the messages.
    const QString numberText = QString::number(number).left(3);
    auto fail = [&](const char *text) {
        m_prompter.fatal(MsgIcon::Error, QLatin1String(text) + numberText, MsgButtons::Ok);
    };
    // The checks run in this order, so a zero step gets its own message before the "< 1" one.
    if (min >= max)
        fail("PARAMETER LIST ERROR MIN>=MAX LIST NO. :");
    if (rangeStep == 0)
        fail("RANGE STEP LIST ERROR LIST NO. :");
    if (rangeStep < 1)
        fail("RANGE STEP LIST ERROR LIST < 1 NO. :");
    if (defaultValue < min || defaultValue > max)
        fail("DEFAULT not in Range LIST NO :");
    if (editType != 0 && editType != 1)
        fail("EDIT TYPE is not 0/1 LIST NO :");

    // Growing fills the new entries with records whose Number is 0, which checkedIndex treats as
    // undefined.
    if (m_records.size() < static_cast<std::size_t>(number))
        m_records.resize(static_cast<std::size_t>(number));
    ParameterRecord *record = &m_records[static_cast<std::size_t>(number - 1)];
    *record = ParameterRecord();
    record->Number = static_cast<std::uint16_t>(number);
    record->Prefix[0] = prefixLetter;
    record->Prefix[1] = prefixDigit;
    record->Tag = static_cast<std::uint16_t>(tag);
    record->Caption = caption.left(38);
    record->Unit = unit.left(10);
    record->Value = ToParameterFloat(defaultValue);
    // The default is copied from the converted value, so ResetToDefaults restores exactly this
    // float.
    record->Default = record->Value;
    record->Min = ToParameterFloat(min);
    record->Max = ToParameterFloat(max);
    record->RangeStep = ToParameterFloat(rangeStep);
    record->EditType = static_cast<std::uint8_t>(editType);

    // A number defined again leaves its old key.
    std::erase_if(m_keys, [number](const ParameterKey &k) { return k.number == number; });
    const ParameterKey key{keyOf(prefixLetter, prefixDigit, record->Tag), record->Number};
    // upper_bound places the new key after equal ones, which keeps m_keys sorted.
    m_keys.insert(std::upper_bound(m_keys.begin(), m_keys.end(), key, keyOrder), key);
}

std::span<const ParameterKey> ParameterTable::keyed(char prefixLetter, char prefixDigit, int tag) const
{
    // keyOf keeps only 16 bits of the tag, so without this check tag 0x10005 would find tag 5's
    // parameters.
    if (tag < 0 || tag > 0xFFFF)
        return {};
    const std::uint32_t key = keyOf(prefixLetter, prefixDigit, tag);
    const auto first = std::lower_bound(m_keys.begin(), m_keys.end(), key,
                                        [](const ParameterKey &k, std::uint32_t wanted) { return k.key < wanted; });
    auto last = first;
    while (last != m_keys.end() && last->key == key)
        ++last;
    return {first, last};
}

void ParameterTable::ResetToDefaults()
{
    for (ParameterRecord &r : m_records)
        r.Value = r.Default;
}

void ParameterTable::DefineAllParameters()
{
    auto def = [this](int n, double dflt, double min, double max, double step, int editType = 0) {
        // Each parameter uses its own number as its tag under prefix A1, with no caption or unit.
        DefineParameter(n, 'A', '1', n, QString(), QString(), dflt, min, max, step, editType);
    };
    // Operation, price, motor, incentive and drive.
    def(1, 24, 1, 24, 1);
    def(2, 7, 1, 7, 1);
    def(3, 52, 1, 52, 1);
    // A step of 100 gives the price two decimals.
    def(4, 10, 0, 100, 100);
    def(5, 150, 0.2, 5000, 10);
    def(6, 95, 50, 100, 10);
    def(7, 97, 50, 100, 10);
    def(8, 0, 0, 100, 10);
    def(9, 12000, 0, 1000000, 1);
    // Duty cycle, 100 % flow first.
    for (int k = 0; k < 10; ++k)
        def(10 + k, ProjectParameterDefaults[9 + k], 0, 100, 1);
    // Efficiency curves as the setup edits them.
    def(20, 0.97, 0, 1, 1000);
    // Numbers run on from 21 through each curve's default values in this order, the same order
    // ParameterControlName uses for tags 21 to 70.
    int number = 21;
    for (CurveId id : {CurveId::Damper, CurveId::Vane, CurveId::Valve, CurveId::Custom1, CurveId::Custom2}) {
        for (double v : DefaultCurve(id))
            def(number++, v, 0, 1, 1000);
    }
    // Edit type 1: parameters 71 and 72 are list fields.
    def(71, 0, 0, 1, 1, 1);
    def(72, 0, 0, 1, 1, 1);
    def(73, 1, 0, 1, 1);
    def(74, 1, 0, 100, 1000);
    def(75, 0, 0, 1, 1);
    def(76, 0.705, 0, 100, 1000);
    def(77, 0.419, 0, 100, 1000);
    // A step of 100 gives two decimals, where 76 and 77 have three.
    def(78, 0.55, 0, 1000, 100);
}
