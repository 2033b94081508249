#pragma once

// Where the values the program reads by name sit in the parameter table, numbered from 1 as the project
// file numbers them. The curve points are in CurveParameters.h.
namespace Param {
inline constexpr int HoursPerDay = 1;
inline constexpr int DaysPerWeek = 2;
inline constexpr int WeeksPerYear = 3;
inline constexpr int PricePerKWh = 4;
inline constexpr int MotorPower = 5;
inline constexpr int MotorEfficiency = 6;
inline constexpr int Incentive = 8;
inline constexpr int VfdCost = 9;
inline constexpr int FirstDutyPoint = 10; // ten points, 100 % flow first
inline constexpr int Custom1Selected = 71;
inline constexpr int Custom2Selected = 72;
inline constexpr int OneTimeIncentive = 73; // 1 one-time, 0 yearly
inline constexpr int CarbonUser = 74;
inline constexpr int CarbonFootprintSelected = 75; // the data page's CO2 box
inline constexpr int CarbonCoal = 76;
inline constexpr int CarbonNaturalGas = 77;
inline constexpr int CarbonOil = 78;
} // namespace Param
