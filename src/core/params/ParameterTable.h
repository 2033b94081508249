#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

class Prompter;

// v as a parameter's float: beyond the float range it stops at the largest float, and NaN reads as 0, so
// no value anywhere is an infinity or depends on a conversion the language leaves undefined.
float ToParameterFloat(double v);

// One numbered parameter: limits, precision and the current value.
struct ParameterRecord
{
    std::uint16_t Number = 0;
    char Prefix[2] = {'A', '1'};
    std::uint16_t Tag = 0;
    QString Caption; // at most 38 characters
    QString Unit;    // at most 10 characters
    float Value = 0;
    float Default = 0;
    float Min = 0;
    float Max = 0;
    float RangeStep = 1;
    std::uint8_t EditType = 0; // 0 numeric field, 1 list

    // 0, 1, 2, 3 (or 4 above 1000) decimals, from the range step.
    int decimals() const;
    QString prefixText() const { return QString::fromLatin1(Prefix, 2); }
};

// A parameter's number under its prefix and tag, as a project file addresses it.
struct ParameterKey
{
    std::uint32_t key = 0;
    std::uint16_t number = 0;
};

// The parameters addressed by number (entry k holds parameter k).
class ParameterTable
{
public:
    static constexpr int Capacity = 300;

    explicit ParameterTable(Prompter &prompter);

    // Appends one definition; a faulty one shows its message and ends the program.
    void DefineParameter(int number, char prefixLetter, char prefixDigit, int tag, const QString &caption,
                         const QString &unit, double defaultValue, double min, double max, double rangeStep,
                         int editType);
    // The 78 parameters of the program.
    void DefineAllParameters();
    // Every parameter back to the value it was defined with.
    void ResetToDefaults();

    int ParameterCount() const { return m_count; }
    // 1-based; k must be a defined parameter.
    ParameterRecord &operator[](int k) { return m_records[checkedIndex(k)]; }
    const ParameterRecord &operator[](int k) const { return m_records[checkedIndex(k)]; }
    float value(int k) const { return (*this)[k].Value; }
    void setValue(int k, double v) { (*this)[k].Value = ToParameterFloat(v); }
    // The parameters with this prefix and tag, in number order.
    std::span<const ParameterKey> keyed(char prefixLetter, char prefixDigit, int tag) const;

private:
    std::size_t checkedIndex(int k) const;

    Prompter &m_prompter;
    int m_count = 0;
    std::vector<ParameterRecord> m_records; // entry k - 1 holds parameter k; Number 0 where none is defined
    std::vector<ParameterKey> m_keys;       // by key, then number: a file line finds its parameters at once
};

// Defaults of the parameters that a new project resets (1..19), in parameter order.
inline constexpr std::array<double, 19> ProjectParameterDefaults = {24, 7, 52, 10, 150, 95, 97, 0, 12000, 1,
                                                                    2,  9, 17, 24, 17,  13, 11, 6, 0};
