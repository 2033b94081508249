#pragma once

#include <optional>

// The project's currency, CO2 fuel and weight unit. The project file, the settings store and the setup
// dialog's button rows keep them as their numbers (Euro 0, Dollar 1 …); UnitFromCode converts back.
enum class Currency { Euro, Dollar, Pound, UserDefined };
enum class CarbonFuel { Coal, NaturalGas, Oil, UserDefined };
enum class WeightUnit { Pounds, Kilograms };

// How many choices each has.
template<typename E> inline constexpr int UnitCount = 0;
template<> inline constexpr int UnitCount<Currency> = 4;
template<> inline constexpr int UnitCount<CarbonFuel> = 4;
template<> inline constexpr int UnitCount<WeightUnit> = 2;

// The stored number of a choice.
template<typename E> constexpr int UnitCode(E unit)
{
    return static_cast<int>(unit);
}

// The choice a stored number stands for; nothing when it is out of range.
template<typename E> constexpr std::optional<E> UnitFromCode(int code)
{
    if (code < 0 || code >= UnitCount<E>)
        return std::nullopt;
    return static_cast<E>(code);
}
