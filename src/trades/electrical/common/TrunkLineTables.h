#pragma once

// The tables of the trunk-line (feeder) design shared by the trunk-line routines of both layouts
// and the voltage-drop colouring of the trunk-line grid.

// The allowed voltage drop of a feeder of the given length [m] and row kind, in hundredths of a
// percent (300 = 3 %). Emergency lighting (21) and the elevators of offices (51, 52) allow 2 % up
// to 60 m and 3 % beyond; every other kind 3 % up to 60 m, 5 % up to 120 m, 6 % up to 200 m and
// 7 % up to 9999 m; -1 for a length of 0, a negative one or one of 10000 m and more.
int GetAllowedVoltageDrop(int length, int kind);

#include <QString>

class TFm1;

// The rest of the tables. Routines that read the building use or the voltage-drop method
// (RadioHoho: 0 the basic method, 1 the simple one) take the main window first.

// The row kind of a trunk-line grid row from its name (column 0), by the building use.
int GetTrunkRowKind(const TFm1& fm1, const QString& name);
// The breaker frame of a current ("100AF" .. "1000AF"; empty for 0 or 1 A).
void GetBreakerFrame(int current, QString& text);
int GetCableSizeByCurrent(int current);
int GetCableSizeByAmpacity(int current);
bool IsOverAmpacity(int size, int current);
// Ohm per km of a cable size; -1 for a size the table does not list.
double GetConductorResistance(int size);
int GetCableSizeByResistance(double ohmPerKm);
int GetCableSizeBySection(double squareMm);
// The cable size that keeps the drop within the allowed value; 0 when none.
int SelectCableByVoltageDrop(const TFm1& fm1, int allowedDrop, int current, int horizontal, int vertical,
                             int kind);
// The voltage drop [V] of a given size.
double CalcVoltageDrop(const TFm1& fm1, int size, int current, int horizontal, int vertical, int kind);
// The limit test of a row's drop; colours its drop cell of MOGrid55 red when over.
bool CheckTrunkDropCell(TFm1& fm1, int row, int length, int kind, double drop);
double CalcFeederCurrent(int kind, int demand, double load, int extra, int scale);
int CalcCurrentByPhase(int code, double load);
int GetDwellingDemandFactor(int count, int night);
int GetDwellingCapacityKva(int value);
int GetContractKvaByIndex(int index, bool large);
double GetNightPowerKva(int index);
// The column of MOGrid51 of a dwelling-type index of the floor table; -1 when unlisted.
int GetDwellingTypeColumn(const TFm1& fm1, int typeIndex);
// "12+3" → 12 with plus 3; "12" → 12 with plus 0.
int SplitPlusValue(const QString& text, int& plus);
