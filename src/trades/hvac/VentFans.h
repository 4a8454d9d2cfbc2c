#pragma once

#include <QString>

#include <array>

class TFm1;

// The ventilation calculations of the office grids MOGrid42/43: rates and volumes, duct losses,
// fan capacities, the automatic fan choice and the heat exchange of heat-recovery units.

// The ventilation rate [m³/(h·m²)] of a private room group; '' when it has none.
QString CalcKankiRate(TFm1& fm1, const QString& use, int rooms, int area, double ceiling);
// The rate of an area block or the volume per place [m³/h] of a count block of MOGrid43.
QString CalcCommonKankiVolume(TFm1& fm1, const QString& kind, int count, int area, double ceiling);
// The pressure losses [Pa] of a duct run for the duct classes 100, 150, 200, 250 and 300.
std::array<int, 5> CalcDuctPressureLosses(double volume, double run);
// The largest air volume [m³/h] of a fan against the losses of its duct classes; at least 1.
int GetFanMaxVolume(int code, const std::array<int, 5>& losses);
// Whether the pressure of the fan's own duct class lies inside the given speed notch (0, 1, 2) of a
// notched ceiling fan; false for any other code or notch.
bool InFanNotch(int code, int notch, const std::array<int, 5>& losses);
// The duct diameter [mm] a fan connects to (100 .. 300); 0 for a fan without a duct class and for
// any other code.
int FanDuctSize(int code);
// The heat-exchange efficiency (0..1) of a heat-recovery unit at an air volume per unit; 0 for
// any other code.
double GetHeatExchangeEfficiency(int code, double volumePerUnit, bool heating);
// The automatic fan choice for a room kind: model text and unit count (per room); callers start
// with depth 1 and rate = baseRate. An empty model and count 0 when nothing fits.
void SelectCommonVentFan(TFm1& fm1, const QString& kind, int count, double areaOrGuard, double ceiling,
                         double rate, double baseRate, int& units, int depth, QString& model);
